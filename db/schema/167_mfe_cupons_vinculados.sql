-- The MF-e devices of the shop's cash stations, by serial: the note linked
-- to a CF-e finds its receipt by number, station and device serial, and
-- offers the active devices newest serial first.

create table MFE (
  ID         integer      not null,
  NUM_SERIE  varchar(20)  character set ISO8859_1 not null,
  ESTACAO_ID integer,
  INATIVO    BOOL_STR     default 'F',
  constraint PK_MFE primary key (ID),
  constraint UNQ_MFE_NUM_SERIE unique (NUM_SERIE)
);
