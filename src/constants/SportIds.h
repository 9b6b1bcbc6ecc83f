/*
 * Gives each kind of sport a compile-time integer, usable in switch labels as well as in
 * comparisons. The numbers have to agree with what the server sends, so an existing value cannot
 * be renumbered here alone.
 */
#pragma once

#include <QtGlobal>

// Root sport ids: the server's kinds of sport (`root_sport`), never the school's own
// sport ids. 23, 24, 28, 29 and 32 name no sport.
struct SportIds
{
    static constexpr qint32 BASEBALL = 1;
    static constexpr qint32 BOYS_BASKETBALL = 2;
    static constexpr qint32 GIRLS_BASKETBALL = 3;
    static constexpr qint32 CHEER = 4;
    static constexpr qint32 CROSS_COUNTRY = 5;
    static constexpr qint32 FOOTBALL = 6;
    static constexpr qint32 BOYS_GOLF = 7;
    static constexpr qint32 BOYS_LACROSSE = 8;
    static constexpr qint32 GIRLS_LACROSSE = 9;
    static constexpr qint32 BOYS_SOCCER = 10;
    static constexpr qint32 GIRLS_SOCCER = 11;
    static constexpr qint32 SOFTBALL = 12;
    static constexpr qint32 SWIMMING = 13;
    // Girls come before boys here, the reverse of basketball, lacrosse and soccer, so the order
    // within a pair tells nothing.
    static constexpr qint32 GIRLS_TENNIS = 14;
    static constexpr qint32 BOYS_TENNIS = 15;
    static constexpr qint32 TRACK_AND_FIELD = 16;
    static constexpr qint32 BOYS_VOLLEYBALL = 17;
    static constexpr qint32 GIRLS_VOLLEYBALL = 18;
    static constexpr qint32 BOYS_WATERPOLO = 19;
    static constexpr qint32 GIRLS_WATERPOLO = 20;
    static constexpr qint32 BADMINTON = 21;
    static constexpr qint32 BOWLING = 22;
    static constexpr qint32 DANCE = 25;
    static constexpr qint32 FIELD_HOCKEY = 26;
    static constexpr qint32 GYMNASTICS = 27;
    static constexpr qint32 WEIGHTLIFTING = 30;
    static constexpr qint32 WRESTLING = 31;
    // Far from BOYS_GOLF at 7: a girls' id cannot be computed by adding one to the boys' id.
    static constexpr qint32 GIRLS_GOLF = 33;
    static constexpr qint32 BOYS_HOCKEY = 34;
    static constexpr qint32 GIRLS_HOCKEY = 35;
    static constexpr qint32 SKI_AND_SNOWBOARD = 36;
    static constexpr qint32 SURF = 37;
    static constexpr qint32 BOYS_RUGBY = 38;
    static constexpr qint32 GIRLS_RUGBY = 39;
};
