// The status texts and messages of the distance and area tools, shared by
// the sheet view's tools and those of the seamless map. The texts with a
// number are printf formats of one double.
#pragma once

namespace velmor::measurement_texts {

inline constexpr char kDistanceStatus[] = "マウスで距離を計測する位置を指定して下さい。";
inline constexpr char kAreaStatus[] = "マウスで面積計測する範囲を指定して下さい。[右ボタンで計算]";
inline constexpr char kDistanceFirst[] =
    "マウス左ボタンで計測区間を指定して下さい。[マウス右ボタンで確定します。]";
inline constexpr char kDistanceFirstScroll[] =
    "マウス左ボタンで計測区間を指定して下さい。[マウス右ボタンで確定します。]"
    "（指定中スクロールバーで、移動することができます。）";
inline constexpr char kDistanceNext[] =
    "距離 %6.2fkm  マウス左ボタンで計測区間を指定して下さい。[マウス右ボタンで確定します。]";
inline constexpr char kDistanceNextScroll[] =
    "距離 %6.2fkm  マウス左ボタンで計測区間を指定して下さい。[マウス右ボタンで確定します。]"
    "（計測区間を指定中にスクロールバーで、移動することができます。）";
inline constexpr char kDistanceEnd[] = "「距離計測を終了します。」";
inline constexpr char kDistanceClosed[] =
    "距離 %6.2fkm　連続して計測できます。マウス左ボタンで計測区間を指定して下さい。"
    "［再度マウス右ボタンで計測を終了します。］";
inline constexpr char kDistanceClosedEmpty[] =
    "マウス左ボタンで計測区間を指定して下さい。［再度マウス右ボタンで計測を終了します。］";
inline constexpr char kPointLimitStatus[] =
    "指定ポイント数がいっぱいになりました。マウス右ボタンを押してください。";
inline constexpr char kPointLimitMessage[] =
    "指定ポイント数がいっぱいになりました。\n\nマウス右ボタンを押してください。";
inline constexpr char kCrossing[] = "線が交差しないように指定してください。";
inline constexpr char kAreaNext[] =
    "マウス左ボタンで面積を計測する範囲を指定して下さい。[マウス右ボタンで計算します。]";
inline constexpr char kAreaNextScroll[] =
    "マウス左ボタンで面積を計測する範囲を指定して下さい。[マウス右ボタンで計算します。]"
    "（指定中にスクロールバーで、移動することができます。）";
inline constexpr char kAreaEnd[] = "「面積測定を終了します。」";
inline constexpr char kAreaCloseRefused[] = "「右ボタンで面積測定を終了します。」";
inline constexpr char kAreaResult[] =
    "面積 %.4fkm2  連続して計測できます。マウス左ボタンで面積を計測する範囲を指定して下さい。"
    "[再度マウス右ボタンで計測を終了します。]";
inline constexpr char kAreaClosedEmpty[] =
    "マウス左ボタンで面積を計測する範囲を指定して下さい。[再度マウス右ボタンで計測を終了します。]";

}  // namespace velmor::measurement_texts
