// The same class name, and (with CLASH) a member of another type.
struct Reading {
#ifdef CLASH
    double count;
#else
    int count;
#endif
    double value;
};
double firstValue(const Reading& r);
double secondValue(const Reading& r) { return firstValue(r) + r.count; }
