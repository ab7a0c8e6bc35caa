-- The signed XML of a note emitted here is kept zlib-compressed (its UTF-8
-- text behind Qt's four-byte length), about a quarter of the pages of the
-- text. Notes kept before, and the XML taken from suppliers, stay in NFE_XML
-- as text and read as they were; a row has one of the two, never both.
alter table NOTAS
  add NFE_XML_Z blob sub_type binary;
