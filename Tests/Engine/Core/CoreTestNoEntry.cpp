// A library that forgets IMPLEMENT_MODULE: loading it as a module must fail with a clear error.

extern "C" int CoreTestNoEntryMarker()
{
	return 7;
}
