-- Note lines as the older screens and the imports wrote them: freight,
-- insurance, expenses, IPI and ICMS ST left empty instead of zero. Every
-- other line of the management reports' year of sales, and the lines of the
-- purchases-by-subgroup note that carry none of them: a summary that adds
-- the columns without taking an empty one as zero loses these lines.
update NOTAS_ITEMS i set i.VR_FRETE = null, i.VR_SEGURO = null, i.VR_DESPESAS = null, i.NVALORIPI = null,
                         i.VR_ICMS_ST = null
 where mod(i.ITEM_ID, 2) = 0
   and exists (select 1 from NOTAS n where n.ID = i.NOTA_ID and n.ID between 220001 and 229999)
   and coalesce(i.VR_FRETE, 0) = 0 and coalesce(i.VR_SEGURO, 0) = 0 and coalesce(i.VR_DESPESAS, 0) = 0
   and coalesce(i.NVALORIPI, 0) = 0 and coalesce(i.VR_ICMS_ST, 0) = 0;

update NOTAS_ITEMS set VR_FRETE = null, VR_SEGURO = null, VR_DESPESAS = null, VR_ICMS_ST = null, VR_IPI = null,
                       NVALORIPI = null
 where ID in (17102, 17103);
