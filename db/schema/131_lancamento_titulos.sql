-- What the title entry and the receipt dialog keep of a receivable besides
-- the shared title columns: the cheque's C3 digit, the status a reversal
-- undid, and the card receipt's acquirer data.
alter table CONTASRECEBER
  add CHEQUE_C3     char(1)      character set ISO8859_1,
  add STATUS_ANT    char(1)      character set ISO8859_1,
  add CRT_REDE_ADQ  varchar(20)  character set ISO8859_1,
  add CRT_NSU       varchar(40)  character set ISO8859_1,
  add CRT_NOME_ADM  varchar(20)  character set ISO8859_1,
  add CRT_NUM_AUTZ  varchar(15)  character set ISO8859_1;
