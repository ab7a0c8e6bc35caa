-- C170 VL_ITEM is the item's own amount to the cent (its net value plus its
-- discount), the same amount C190 VL_OPR adds up: never recomputed from
-- quantity times unit price, which drifts a cent from what the note charged.
alter table TBL_TMP_SPED_NOTAS_ITEMS add VR_ITEM numeric(15,2);
