#pragma once

/// Red, green, blue and alpha, each from 0 to 1. The default is fully transparent.
struct Color {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 0;

    /// From components of 0 to 255.
    static constexpr Color rgb(int red, int green, int blue, int alpha = 255)
    {
        return {red / 255.0, green / 255.0, blue / 255.0, alpha / 255.0};
    }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }

    constexpr Color withAlpha(double alpha) const { return {r, g, b, alpha}; }

    /// Colours are equal when a screen could not tell them apart.
    constexpr bool operator==(const Color& other) const
    {
        constexpr auto close = [](double x, double y) { return x - y < 0.002 && y - x < 0.002; };
        return close(r, other.r) && close(g, other.g) && close(b, other.b) && close(a, other.a);
    }
};
