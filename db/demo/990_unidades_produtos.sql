-- The product registry keeps a product's own unit among its units of
-- transformation, and the accounting export reads a product's units from
-- there; the demo's products were seeded without theirs. Each product, of
-- either company, gets its own unit with factor 1 where it is missing. Some
-- seeds above give their units fixed ids past the generator, so the
-- generator is moved past them first.
set term ^ ;
execute block as
  declare maior integer;
begin
  select max(id) from produtos_unidades into :maior;
  if (gen_id(PRODUTOS_UNIDADES_IDGEN, 0) < maior) then
    execute statement 'set generator PRODUTOS_UNIDADES_IDGEN to ' || maior;
end^
set term ; ^

insert into PRODUTOS_UNIDADES (ACODPRODUTO, UNIDADE, FATOR_CONV)
select distinct p.ACODPRODUTO, p.AUNIDADE, 1 from PRODUTOS p
where trim(coalesce(p.AUNIDADE, '')) <> ''
  and not exists (select 1 from PRODUTOS_UNIDADES u
                  where u.ACODPRODUTO = p.ACODPRODUTO and u.UNIDADE = p.AUNIDADE);
