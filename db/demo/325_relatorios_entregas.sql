-- The deliveries of the December orders went out with their fiscal
-- documents: the two CF-e SAT sales of the counter (the equipment's serial
-- number stands for the series) and an NF-e, so the delivery listings have
-- rows a user can list by day and by deliverer.
update ENTREGAS set NOTA_ID = 9002 where ID = 32101;
update ENTREGAS set NOTA_ID = 9001 where ID = 32102;
update ENTREGAS set NOTA_ID = 318001, OBSERVACOES = 'CLIENTE PEDIU PARA LIGAR ANTES' where ID = 32103;
