-- The signing certificate of the notes kept compressed, once per
-- certificate: its base64 does not compress and a shop signs every note
-- with the same one, so the kept XML (NOTAS.NFE_XML_Z) carries its hash in
-- its place and NFE_XML_CERT names the row here, for the readers' join.
-- HASH is the SHA-256, in hex, of the exact bytes cut from the signed text;
-- the reader checks it before giving the text back.
create table NFE_CERTIFICADOS (
  HASH         char(64)  character set ASCII not null,
  CERTIFICADO  blob      sub_type binary not null,
  constraint PK_NFE_CERTIFICADOS primary key (HASH)
);

alter table NOTAS
  add NFE_XML_CERT char(64) character set ASCII;
