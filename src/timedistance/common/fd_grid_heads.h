#pragma once
// The five-input finite-difference grid now serves windows of other areas too; it
// lives in core.
