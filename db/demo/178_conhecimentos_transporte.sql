-- Freight bills: the transport-service CFOPs the bills take, a second
-- carrier, and one road bill of the demo carrier (2) carrying the first two
-- inbound notes of company 1. Its freight was the issuer's (payer 0), so no
-- product cost carries a share of it and no payable was typed.

insert into OPERACOES (ACODNATOPE, ADESCNATOPE, CALC_ICMS_INTER)
values ('1.353', 'AQUISIÇÃO DE SERVIÇO DE TRANSPORTE POR ESTABELECIMENTO COMERCIAL', 'F');
insert into OPERACOES (ACODNATOPE, ADESCNATOPE, CALC_ICMS_INTER)
values ('2.353', 'AQUISIÇÃO DE SERVIÇO DE TRANSPORTE POR ESTABELECIMENTO COMERCIAL', 'T');

insert into FORNECEDOR (ACODFORNECEDOR, ARAZAOSOCIAL, AFANTASIA, ATIPO, ATIPOCADASTRO, ACGC, ACGF, IND_IE, CRT,
                        AENDERECO, NNUMERO, ABAIRRO, ACIDADE, AUF, ACEP, COD_MUNICIPIO, COD_PAIS, AFONE,
                        ACODEMPRESA, DCADASTRO)
values (1600, 'EXPRESSO VALE DO PARAÍBA TRANSPORTES LTDA', 'EXPRESSO VALE', 'J', 'T', '22334455000160',
        '645112230117', '1', '3', 'AVENIDA INDEPENDÊNCIA', 1500, 'CENTRO', 'TAUBATÉ', 'SP', '12010000', '3554102',
        '1058', '1236321100', '1', '2024-01-02');

set term ^ ;
execute block
as
  declare variable nota integer;
  declare variable item integer;
begin
  insert into conhecimento_transp (id, acodempresa, documento, transportadora_id, cfop, frete, modelo, serie,
                                   sub_serie, modal, tipo, tipo_servico, situacao, cst, dt_emissao, dt_atual,
                                   dt_agendamento, natureza_carga, observacoes, peso_mercadoria, vr_mercadoria,
                                   peso_frete, vr_frete, vr_pedagio, vr_subtotal, vr_base_calculo, aliquota_icms,
                                   vr_icms, vr_total, veiculo_placa, veiculo_uf)
  values (1, '1', '004512', 2, '1353', 0, '08', '1', null, '01', '0', '0', '00', '000',
          dateadd(-3 day to current_timestamp), current_timestamp, dateadd(-2 day to current_timestamp),
          'FERRAGENS', 'ENTREGA NA DOCA 2', 180, 2450, 180, 118.5, 11.5, 130, 130, 12, 15.6, 130, 'ABC1D23', 'SP');
  item = 0;
  for select first 2 id from notas where tipo = 'E' and acodempresa = '1' and valor_contabil > 0 and
             dvenda is not null order by id desc into :nota do
  begin
    item = item + 1;
    insert into conhecimento_transp_items (id, conhecimento_transp_id, nota_id) values (:item, 1, :nota);
  end
end^
set term ; ^

set generator GEN_CONHECIMENTO_TRANSP_ID to 1;
set generator GEN_CONHECIMENTO_TRANSP_IT_ID to 2;
