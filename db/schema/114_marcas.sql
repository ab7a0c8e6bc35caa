-- Product brands and the suppliers that sell each one. Products point at a
-- brand through PRODUTOS.MARCA_ID; the old free-text PRODUTOS.MARCA stays for
-- rows written before brands were registered.
create generator GEN_MARCAS_ID;
create generator GEN_MARCAS_FORNECEDORES_ID;

create table MARCAS (
  ID              integer      not null,
  DESCRICAO       varchar(60)  character set ISO8859_1 not null,
  COD_FABRICANTE  integer,
  constraint PK_MARCAS primary key (ID)
);

create table MARCAS_FORNECEDORES (
  ID              integer  not null,
  MARCA_ID        integer  not null,
  COD_FORNECEDOR  integer  not null,
  constraint PK_MARCAS_FORNECEDORES primary key (ID),
  constraint FK_MARCAS_FORNECEDORES_MARCA foreign key (MARCA_ID) references MARCAS (ID),
  constraint UQ_MARCAS_FORNECEDORES unique (MARCA_ID, COD_FORNECEDOR)
);

create index IX_PRODUTOS_MARCA_ID on PRODUTOS (MARCA_ID);

set term ^ ;
create trigger MARCAS_FORNECEDORES_BI for MARCAS_FORNECEDORES
active before insert position 0
as
begin
  if (new.id is null) then
    new.id = gen_id(GEN_MARCAS_FORNECEDORES_ID, 1);
end^
set term ; ^
