-- The electronic documents' batch numbers (lotes): one sequence per kind,
-- shared by every company. A send takes its number with gen_id in the
-- note's own transaction: nothing is locked, so no station waits for
-- another across the send, and no transaction of its own is committed for
-- it. Each company's row of TBL_SEQUENCIAS (ult_num_lote_nfe, _nfce, _mdfe)
-- holds how far its numbers run above the sequence, so a database whose rows
-- held the last numbers goes on from them.
create sequence GEN_LOTE_NFE;
create sequence GEN_LOTE_NFCE;
create sequence GEN_LOTE_MDFE;
