-- The inventory items maintenance filters the demo's year-end inventory by
-- product attributes: the storeroom's paint products belong to the paint
-- group and have shelf locations, so the group and location filters find them.
update PRODUTOS set ACLASSE = 6, ALOCALIZACAO = 'C3-01' where ACODEMPRESA = '1' and ACODPRODUTO in ('142001', '142002');
update PRODUTOS set ACLASSE = 6, ALOCALIZACAO = 'C3-02' where ACODEMPRESA = '1' and ACODPRODUTO = '142003';
