-- The registry reads a product's further units by its code each time it
-- shows a product; without an index that read scans every product's units.
create index IX_PRODUTOS_UNIDADES_PRODUTO on PRODUTOS_UNIDADES (ACODPRODUTO);
