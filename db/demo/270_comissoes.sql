-- The demo shop pays its sellers through commission invoices: a year of
-- monthly invoices of Carlos (1) and Paula (5), closed and paid, the
-- November invoice of Carlos with the launches of his orders (one cancelled
-- and reversed), the open invoices of December waiting for the closing, his
-- holding invoice with the launches of an instalment sale, and his invoices
-- at the Valinhos branch. The commission bands of the report by payment form.
insert into CATEGORIA (ACODCATEGORIA, ACODEMPRESA, ADESCRICAO, DESCRICAO_CURTA, CONSTAR_DRE)
values (270, '1', 'COMISSÕES DE VENDEDORES', 'COMISSOES', 'T');
update TABPARAM set USAR_FATURA_COMISSOES = 'T', ID_CATEGORIA_COMISSOES = 270;

set term ^ ;

-- January to October: three sales a month each, 2,5 % (Carlos) and 1 %
-- (Paula), the invoice closed with their sum.
execute block as
  declare mes integer;
  declare vend integer;
  declare fat integer;
  declare dia integer;
  declare ini date;
  declare perc double precision;
  declare base double precision;
begin
  vend = 1;
  while (vend <= 5) do
  begin
    perc = iif(vend = 1, 2.5, 1);
    mes = 1;
    while (mes <= 10) do
    begin
      ini = cast('2026-' || mes || '-01' as date);
      fat = vend * 100 + mes;
      insert into TBL_COMISSOES_FATURA (ID, NUMERO, VENDEDOR_ID, STATUS, ACODEMPRESA, VALOR, DT_INI, DT_FIN)
      values (:fat, lpad(cast(:vend as varchar(3)), 3, '0') || '-2026' || lpad(cast(:mes as varchar(2)), 2, '0') || '/A', :vend, 'A', '1', 0, :ini,
              dateadd(-1 day to dateadd(1 month to :ini)));
      dia = 5;
      while (dia <= 25) do
      begin
        base = 400 + mes * 37 + dia * 11 + vend * 13;
        insert into TBL_COMISSOES_LANC (COMISSOES_FATURA_ID, DH_LANC, OBSERVACAO, ORIGEM, TIPO_OP, BASE_CALCULO,
                                        PERCENTUAL, VALOR, INFO_AD, ACODUSUARIO)
        values (:fat, dateadd(:dia - 1 day to cast(:ini as timestamp)) + 0.4, '', '01', '01', :base, :perc,
                round(:base * :perc / 100, 2), 'BALCAO', 1);
        dia = dia + 10;
      end
      update TBL_COMISSOES_FATURA f set f.STATUS = 'F',
        f.VALOR = (select sum(l.VALOR) from TBL_COMISSOES_LANC l where l.COMISSOES_FATURA_ID = f.ID)
      where f.ID = :fat;
      mes = mes + 1;
    end
    vend = vend + 4;
  end
end^

set term ; ^

-- November, Carlos: his orders' launches; order 1011 was cancelled and its
-- commission reversed. Closed on 01/12 and paid by a payable.
insert into TBL_COMISSOES_FATURA (ID, NUMERO, VENDEDOR_ID, STATUS, ACODEMPRESA, VALOR, DT_INI, DT_FIN)
values (111, '001-202611/A', 1, 'A', '1', 0, '2026-11-01', '2026-11-30');
insert into TBL_COMISSOES_LANC (ID, COMISSOES_FATURA_ID, DH_LANC, OBSERVACAO, ORIGEM, TIPO_OP, BASE_CALCULO, PERCENTUAL,
                                VALOR, INFO_AD, PEDIDO_ID, ACODUSUARIO)
values (9001, 111, '2026-11-03 09:20:00', '', '01', '01', 87.50, 2.5, 2.19, 'DAV 1001', 1001, 1);
insert into TBL_COMISSOES_LANC (ID, COMISSOES_FATURA_ID, DH_LANC, OBSERVACAO, ORIGEM, TIPO_OP, BASE_CALCULO, PERCENTUAL,
                                VALOR, INFO_AD, PEDIDO_ID, ACODUSUARIO)
values (9002, 111, '2026-11-05 14:10:00', '', '03', '01', 35.90, 3, 1.08, 'PV 2001', 1003, 1);
insert into TBL_COMISSOES_LANC (ID, COMISSOES_FATURA_ID, DH_LANC, OBSERVACAO, ORIGEM, TIPO_OP, BASE_CALCULO, PERCENTUAL,
                                VALOR, INFO_AD, PEDIDO_ID, ACODUSUARIO)
values (9003, 111, '2026-11-06 16:25:00', '', '01', '01', 52.40, 2.5, 1.31, 'PV 2002', 1004, 1);
insert into TBL_COMISSOES_LANC (ID, COMISSOES_FATURA_ID, DH_LANC, OBSERVACAO, ORIGEM, TIPO_OP, BASE_CALCULO, PERCENTUAL,
                                VALOR, INFO_AD, PEDIDO_ID, ACODUSUARIO)
values (9004, 111, '2026-11-13 10:05:00', '', '01', '01', 64.00, 2.5, 1.60, 'DAV 1003', 1011, 1);
insert into TBL_COMISSOES_LANC (ID, COMISSOES_FATURA_ID, DH_LANC, OBSERVACAO, ORIGEM, TIPO_OP, BASE_CALCULO, PERCENTUAL,
                                VALOR, INFO_AD, PEDIDO_ID, ACODUSUARIO, ID_REF)
values (9005, 111, '2026-11-13 17:40:00', 'ESTRN ', '01', '02', 64.00, 2.5, -1.60, '', 1011, 1, 9004);
insert into TBL_COMISSOES_LANC (ID, COMISSOES_FATURA_ID, DH_LANC, OBSERVACAO, ORIGEM, TIPO_OP, BASE_CALCULO, PERCENTUAL,
                                VALOR, INFO_AD, ACODUSUARIO)
values (9006, 111, '2026-11-28 18:00:00', 'PREMIO META NOVEMBRO', '07', '03', 0, 0, 25.00, '', 1);
insert into CONTASPAGAR (ID, DOCUMENTO, DESDOBRAMENTO, TIPO_DOC, DATA_EMISSAO, DATA_VENCTO, DATA_VENCTO_REAL, STATUS,
                         VALOR_NOMINAL, VALOR_ORIGINAL, CATEGORIA_ID, SITUACAO, PRIORIDADE, ACODEMPRESA, LANC_AUTOM)
values (2701, '001-202611', 'A', 'O', '2026-12-01', '2026-12-05', '2026-12-05', 'A', 29.58, 29.58, 270, 'O', '1', '1',
        'F');
update TBL_COMISSOES_FATURA set STATUS = 'F', VALOR = 29.58, CONTAS_PAGAR_ID = 2701 where ID = 111;

-- December, still open: Carlos's DAV 1002 and service order, Paula's sale.
insert into TBL_COMISSOES_FATURA (ID, NUMERO, VENDEDOR_ID, STATUS, ACODEMPRESA, VALOR, DT_INI, DT_FIN)
values (112, '001-202612/I', 1, 'A', '1', 0, '2026-12-01', null);
insert into TBL_COMISSOES_LANC (ID, COMISSOES_FATURA_ID, DH_LANC, OBSERVACAO, ORIGEM, TIPO_OP, BASE_CALCULO, PERCENTUAL,
                                VALOR, INFO_AD, PEDIDO_ID, ACODUSUARIO)
values (9011, 112, '2026-12-04 10:50:00', '', '01', '01', 620.00, 2.5, 15.50, 'DAV 1002 parcela 1', 1002, 1);
insert into TBL_COMISSOES_LANC (ID, COMISSOES_FATURA_ID, DH_LANC, OBSERVACAO, ORIGEM, TIPO_OP, BASE_CALCULO, PERCENTUAL,
                                VALOR, INFO_AD, PEDIDO_ID, ACODUSUARIO)
values (9012, 112, '2026-12-08 11:05:00', '', '05', '01', 180.00, 5, 9.00, 'DAV-OS 4001', 1006, 1);
insert into TBL_COMISSOES_FATURA (ID, NUMERO, VENDEDOR_ID, STATUS, ACODEMPRESA, VALOR, DT_INI, DT_FIN)
values (512, '005-202612/I', 5, 'A', '1', 0, '2026-12-01', null);
insert into TBL_COMISSOES_LANC (ID, COMISSOES_FATURA_ID, DH_LANC, OBSERVACAO, ORIGEM, TIPO_OP, BASE_CALCULO, PERCENTUAL,
                                VALOR, INFO_AD, ACODUSUARIO)
values (9013, 512, '2026-12-09 15:00:00', '', '01', '01', 740.00, 1, 7.40, 'BALCAO', 1);

-- Carlos's holding invoice: the second instalment of DAV 1002 earns its
-- commission when its title is paid.
insert into TBL_COMISSOES_FATURA (ID, NUMERO, VENDEDOR_ID, STATUS, ACODEMPRESA, VALOR, DT_INI, DT_FIN)
values (100, '001-000000/A', 1, 'A', '1', 0, '2026-01-02', null);
insert into TBL_COMISSOES_LANC (ID, COMISSOES_FATURA_ID, DH_LANC, OBSERVACAO, ORIGEM, TIPO_OP, BASE_CALCULO, PERCENTUAL,
                                VALOR, INFO_AD, PEDIDO_ID, ACODUSUARIO, CONTAS_RECEBER_ID)
values (9021, 100, '2026-11-04 10:45:00', '', '01', '01', 620.00, 2.5, 15.50, 'DAV 1002 parcela 2', 1002, 1, 1002);

-- The Valinhos branch: Carlos's second fortnight of November closed, and
-- December's invoice open with the branch's DAV 16100.
insert into TBL_COMISSOES_FATURA (ID, NUMERO, VENDEDOR_ID, STATUS, ACODEMPRESA, VALOR, DT_INI, DT_FIN)
values (211, '001-202611/B', 1, 'A', '2', 0, '2026-11-16', '2026-11-30');
insert into TBL_COMISSOES_LANC (ID, COMISSOES_FATURA_ID, DH_LANC, OBSERVACAO, ORIGEM, TIPO_OP, BASE_CALCULO, PERCENTUAL,
                                VALOR, INFO_AD, ACODUSUARIO)
values (9031, 211, '2026-11-20 11:00:00', '', '01', '01', 310.00, 2.5, 7.75, 'FILIAL', 1);
update TBL_COMISSOES_FATURA set STATUS = 'F', VALOR = 7.75 where ID = 211;
insert into TBL_COMISSOES_FATURA (ID, NUMERO, VENDEDOR_ID, STATUS, ACODEMPRESA, VALOR, DT_INI, DT_FIN)
values (212, '001-202612/A', 1, 'A', '2', 0, '2026-12-01', null);
insert into TBL_COMISSOES_LANC (ID, COMISSOES_FATURA_ID, DH_LANC, OBSERVACAO, ORIGEM, TIPO_OP, BASE_CALCULO, PERCENTUAL,
                                VALOR, INFO_AD, PEDIDO_ID, ACODUSUARIO)
select 9032, 212, '2026-12-10 11:05:00', '', '01', '01', 84.90, 2.5, 2.12, 'FILIAL DAV 16100', p.ID, 1
from PEDIDOS p where p.NUMERO = 16100 and p.TIPO = 'V' and p.ACODEMPRESA = '2';

set generator GEN_COMISSOES_FATURA_ID to 1000;
set generator GEN_COMISSOES_LANC_ID to 10000;

-- Bands: cash sales (01) pay more the smaller the discount; card (03) one rate.
insert into COMISSOES_FAIXAS (TIPO_PARTICIPANTE, DESC_INI, DESC_FIN, PRAZO_INI, PRAZO_FIN, PERC_COMISSAO, FORMA_PGTO)
values ('V', 0, 5, 0, 0, 3, '01');
insert into COMISSOES_FAIXAS (TIPO_PARTICIPANTE, DESC_INI, DESC_FIN, PRAZO_INI, PRAZO_FIN, PERC_COMISSAO, FORMA_PGTO)
values ('V', 5.01, 10, 0, 0, 2, '01');
insert into COMISSOES_FAIXAS (TIPO_PARTICIPANTE, DESC_INI, DESC_FIN, PRAZO_INI, PRAZO_FIN, PERC_COMISSAO, FORMA_PGTO)
values ('V', 0, 100, 0, 30, 1.5, '03');
insert into COMISSOES_FAIXAS (TIPO_PARTICIPANTE, DESC_INI, DESC_FIN, PRAZO_INI, PRAZO_FIN, PERC_COMISSAO, FORMA_PGTO)
values ('C', 0, 10, 0, 0, 1, '01');
