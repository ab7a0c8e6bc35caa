-- The product's identifier on the outside WMS server, empty until the bulk
-- product editing registers the product there. The WMS sending also needs
-- it, and its file may come first: the column is made only when missing.
set term ^ ;
execute block as
begin
  if (not exists(select 1 from rdb$relation_fields where rdb$relation_name = 'PRODUTOS'
                 and rdb$field_name = 'PRODUCT_ID')) then
    execute statement 'alter table PRODUTOS add PRODUCT_ID varchar(36) character set ISO8859_1';
end^
set term ; ^
