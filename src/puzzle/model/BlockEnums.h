#pragma once

#include <boost/describe.hpp>

namespace com::Vantrel {

BOOST_DEFINE_ENUM_CLASS(Orientation, Horizontal, Vertical)

enum class Rotation { None = 0, CWDegrees90 = 90, CCWDegrees90 = -90 };
BOOST_DESCRIBE_ENUM(Rotation, None, CWDegrees90, CCWDegrees90)

/// The kind of a piece's shape.
BOOST_DEFINE_ENUM_CLASS(DeckBlockType, None, Single_Block, Double_Horizontal_Block, Two_vertical_Block, L_Three_Block,
                        Sofa_Block, T_Block, Three_Horizontal_Block, InvertedL_Block, Z_Shape_Block, Snake_Shape_Block)

/// The kind of a box overlay.
BOOST_DEFINE_ENUM_CLASS(BlockType, None, Shape1_single, Shape2_two, Shape3_L_two, Shape4_L_three, ShapeT,
                        Three_horizontal_Box, Shape3_InvertedL_two)

/// The variant of a box's artwork.
BOOST_DEFINE_ENUM_CLASS(BoxType, None, Type_A, Type_B)

}  // namespace com::Vantrel
