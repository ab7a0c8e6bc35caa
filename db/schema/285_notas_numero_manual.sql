-- A note written by hand on a pre-printed form keeps the number printed on
-- that form beside the system's own: the EFD reports it under that number as
-- a consumer note (C300/C350), not as a C100 note. Notes the system issues
-- leave it empty.
alter table NOTAS add NUM_NF_MANUAL integer;
