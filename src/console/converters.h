#pragma once

// The functions that dictionary rows name. zar/dictionaries.h gives the contract of each family.
namespace zar {

int tochar(char* out, const void* field, int len);
int toblanks(char* out, const void* field, int len);
int toshort(char* out, const void* field, int len);  // 0 shows as nothing
int tolong(char* out, const void* field, int len);   // likewise
int touic(char* out, const void* field, int len);
int todate(char* out, const void* field, int len);
int totime(char* out, const void* field, int len);
int tolbl(char* out, const void* field, int len);
int toopsys(char* out, const void* field, int len);
int torecfm(char* out, const void* field, int len);
int todev(char* out, const void* field, int len);
int tomedia(char* out, const void* field, int len);

int fromchar(char* text, char* out, int len);
int fromupper(char* text, char* out, int len);
int fromdecimal(char* text, char* out, int len);
int fromdate(char* text, char* out, int len);
int fromtime(char* text, char* out, int len);
int fromlbl(char* text, char* out, int len);
int fromopsys(char* text, char* out, int len);
int fromrecfm(char* text, char* out, int len);
int fromdev(char* text, char* out, int len);
int frommedia(char* text, char* out, int len);

int nullval(char* text, int len);
int alphanum(char* text, int len);
int decimal(char* text, int len);
int accval(char* text, int len);
int aori(char* text, int len);
int LWDval(char* text, int len);
int yesorno(char* text, int len);
int dateval(char* text, int len);
int datefmtval(char* text, int len);
int timeval(char* text, int len);
int lblval(char* text, int len);
int opsysval(char* text, int len);
int recfmval(char* text, int len);
int devval(char* text, int len);
int mediaval(char* text, int len);

}  // namespace zar
