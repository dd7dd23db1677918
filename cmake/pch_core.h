#pragma once
// The headers most core-layer files include: Qt Core text and files, and the standard
// containers. Loading a precompiled header costs about as much as parsing a few Qt
// headers, so it holds what nearly every file needs and nothing rare.
#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QStringView>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>
