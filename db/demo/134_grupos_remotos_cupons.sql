-- The firm customer in the wholesale group, a remote account acting for a
-- customer and its seller (password 1234), and a discount coupon still to
-- be used.
update CLIENTE set GRUPO_ID = 2 where ACODCLIENTE = 3;

insert into USUARIOS_REMOTOS (ID, NOME_USUARIO, SENHA, ACESSO_AUTORIZADO, COD_CLIENTE, COD_VENDEDOR)
values (1700, 'maria.santos', '2902D78FD6FBB1D6FC81159B532A5D14', 'T', 2, 1);

insert into CUPONS_DESCONTO (ID, CODIGO, COD_CLIENTE, TIPO, VR_CUPOM, VR_PEDIDO, UTILIZADO, COD_USUARIO,
                             JUSTIFICATIVA, DATA_VENCTO)
values (1700, '7F3A9C21D4E85B6019AC3E7D52F8B164', 2, 'P', 10, 250.00, 'F', 0,
        'CLIENTE FIEL: DESCONTO NA PROXIMA COMPRA', '2027-12-31');
