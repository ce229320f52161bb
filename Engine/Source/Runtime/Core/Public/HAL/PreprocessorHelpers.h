// Token pasting and stringizing helpers that expand their arguments first.

#pragma once

#define PREPROCESSOR_TO_STRING_INNER(Token) #Token
#define PREPROCESSOR_TO_STRING(Token) PREPROCESSOR_TO_STRING_INNER(Token)

#define PREPROCESSOR_JOIN_INNER(TokenA, TokenB) TokenA##TokenB
#define PREPROCESSOR_JOIN(TokenA, TokenB) PREPROCESSOR_JOIN_INNER(TokenA, TokenB)

#define PREPROCESSOR_NOTHING
