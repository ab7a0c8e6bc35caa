-- SEFAZ's protocol of a note (protNFe, a few hundred bytes) kept on the row:
-- storing the answer of a note kept before it was sent then writes no blob of
-- its own. A protocol too long for it, and every row stored before, keep it
-- in AUT_XML; a row has one of the two, never both, and readers take
-- coalesce(AUT_XML_T, AUT_XML).
alter table NOTAS
  add AUT_XML_T varchar(2000) character set ISO8859_1;
