-- The bulk-seeded NF-e left out the kind of document every note the program
-- records carries ("N" for a note, "R" for a packing list): the listings
-- that leave packing lists out compare it and would skip them.
update NOTAS set ESPECIE = 'N' where ESPECIE is null and MODELO = '55';
