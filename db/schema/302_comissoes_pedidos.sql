-- The returns of the period that the commission by orders deducts, one row
-- per returned line with the note it came from. Private to each connection
-- and emptied at each commit: two stations running the report at once never
-- see each other's rows, and the report's own transaction may fill it.
create global temporary table TBL_TEMP_DEVOLUCOES (
  ITEM_ID  integer,
  PED_ID   integer,
  DEV_ID   integer,
  NUM_DEV  integer,
  DH_DEV   timestamp,
  VR_DEV   numeric(18,4),
  NOTA_ID  integer
) on commit delete rows;
