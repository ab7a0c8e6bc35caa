-- The note queries list the newest first ("order by n.dvenda desc"). With the
-- ascending index alone the engine reads and sorts every match of the period
-- before the first row; walking this one it hands the first rows at once.
create descending index IX_NOTAS_DVENDA_DESC on NOTAS (DVENDA);
