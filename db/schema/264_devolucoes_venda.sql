-- Sales returns as the return form writes them: the header's flags and
-- digest, and per line the sale line it comes from with the shares of the
-- sale's discount and freight it takes back. The return's number is counted
-- per company, so it is unique per company only.

alter table DEVOLUCOES
  add CREDITO_GERADO      bool_str default 'F',
  add COMISSAO_ESTORNADA  bool_str default 'F',
  add MD5                 varchar(32)    character set ISO8859_1,
  add OBSERVACOES         varchar(2000)  character set ISO8859_1;

drop index UQ_DEVOLUCOES_NUMERO;
create unique index UQ_DEVOLUCOES_EMPRESA_NUMERO on DEVOLUCOES (ACODEMPRESA, NUMERO);
create index IX_DEVOLUCOES_CLIENTE on DEVOLUCOES (CLIENTE_ID);

alter table DEVOLUCOES_ITEMS
  add NOTA_ITEM_ID      integer,
  add ITEM_ID           integer,
  add AUNIDADE          varchar(6)     character set ISO8859_1,
  add NVALORDESC        numeric(18,4)  default 0,
  add VR_FRETE          numeric(18,4)  default 0,
  add NSUBTOTAL         numeric(18,4)  default 0,
  add VR_COMISSAO_VEND  numeric(18,4)  default 0,
  add VR_COMISSAO_CORR  numeric(18,4)  default 0,
  add OBSERVACOES       varchar(500)   character set ISO8859_1;

-- What earlier returns took of a sale line is summed per line.
create index IX_DEVOLUCOES_ITEMS_NOTA_ITEM on DEVOLUCOES_ITEMS (NOTA_ITEM_ID);
