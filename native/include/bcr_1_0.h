/*
 * bcr_1_0: the BrineCrest game library.
 *
 * Every export takes NUL-terminated UTF-8 texts and returns one. Arguments are
 * read during the call only; a null argument reads as "". The returned text
 * belongs to the library: it lives in a buffer of the calling thread and stays
 * valid until that thread's next call into the library. Copy it at once; never
 * write or free it. Every export may be called from several threads at once.
 * No error crosses the boundary except as a result text.
 */
#ifndef BCR_1_0_H
#define BCR_1_0_H

#ifdef __cplusplus
extern "C" {
#endif

#define BCR_API __attribute__((visibility("default")))

/* M90 isFirstRun: "TRUE" while no account exists, else "FALSE". */
BCR_API const char* M90(void);
/* M92 getAppVersionString: the version text, e.g. "BrineCrest 1.0.0". */
BCR_API const char* M92(void);

#ifdef BCR_TEST_CONTROL
/* Test control, only in the test build: a JSON command in, {"ok":...} out. */
BCR_API const char* BCRSIM_Control(const char* commandJson);
#endif

#ifdef __cplusplus
}
#endif

#endif /* BCR_1_0_H */
