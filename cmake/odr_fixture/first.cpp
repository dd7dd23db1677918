// Scales a reading by its count; second.cpp's Reading must match this layout.
struct Reading {
    int count;
    double value;
};
double firstValue(const Reading& r) { return r.value * r.count; }
