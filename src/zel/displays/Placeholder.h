#pragma once

namespace zel {

// An empty container, of either display list, that remembers the size of what it stands for.
template <class Container>
class Placeholder : public Container {
public:
    // In the parent's coordinates; the edges count.
    bool hitTestInitialArea(double hx, double hy) const {
        const double left = this->x();
        const double top = this->y();
        return hx >= left && hx <= left + initialWidth && hy >= top && hy <= top + initialHeight;
    }

    double initialWidth = 0;
    double initialHeight = 0;
};

}  // namespace zel
