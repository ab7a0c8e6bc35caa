-- Demo users. Passwords (hashed below): ADMINISTRADOR "admin", MARIA "maria",
-- JOAO "joao". User 0 holds every right; MARIA and JOAO get theirs from the
-- group VENDAS.

insert into USUARIOS (ACODUSUARIO, ANOMEUSUARIO, ASENHA, TIPO, ACODEMPRESA, LSUPERVISOR, LSUPERVISORDECX,
                      LVENDEDOR, INATIVO, PROTEGIDO, UPDATED)
values (0, 'ADMINISTRADOR', 'pbkdf2$100000$fujT4pwLjkz3f93Mi3kJQQ==$8YekoJJw8OEYRDf+z1gy4CcKF7YUx6jw778igBCDB0c=', 'U', '1', 'T', 'T', 'F', 'F', 'T', 'T');
insert into USUARIOS (ACODUSUARIO, ANOMEUSUARIO, ASENHA, TIPO, ACODEMPRESA, LSUPERVISOR, LSUPERVISORDECX,
                      LVENDEDOR, INATIVO, PROTEGIDO, UPDATED)
values (10, 'VENDAS', null, 'G', '1', 'F', 'F', 'F', 'F', 'T', 'T');
insert into USUARIOS (ACODUSUARIO, ANOMEUSUARIO, ASENHA, TIPO, ACODEMPRESA, LSUPERVISOR, LSUPERVISORDECX,
                      LVENDEDOR, INATIVO, PROTEGIDO, UPDATED)
values (11, 'MARIA', 'pbkdf2$100000$iVvyWjXAx+yoNYnJA8/cpw==$tS2J8mxgg5cvhfjWBfVOOcMFVCGw42SDgJeXM5rpM+A=', 'U', '1', 'F', 'T', 'F', 'F', 'F', 'T');
insert into USUARIOS (ACODUSUARIO, ANOMEUSUARIO, ASENHA, TIPO, ACODEMPRESA, LSUPERVISOR, LSUPERVISORDECX,
                      LVENDEDOR, INATIVO, PROTEGIDO, UPDATED)
values (12, 'JOAO', 'pbkdf2$100000$6fq+U3ZHHaG28apFqdmC8g==$xHwsge5Ui0RKtOBkFAnOwERSZVUgyqUN4qYu3B5N7gI=', 'U', '1', 'F', 'F', 'F', 'F', 'F', 'T');

insert into USUARIOS_GRUPOS (USUARIO_ID, GRUPO_ID) values (11, 10);
insert into USUARIOS_GRUPOS (USUARIO_ID, GRUPO_ID) values (12, 10);
set generator USUARIOS_IDGEN to 12;

-- What the sales group may do; the rights of the rest of the catalogue stay off.
insert into TABPERM (ACODUSUARIO, ACODPROGRAMA, LACESSAR, LINCLUIR, LGRAVAR, LEXCLUIR, LCONSULTAR, LIMPRIMIR)
values (10, 'CLIENTES', 'T', 'T', 'T', 'F', 'T', 'T');
insert into TABPERM (ACODUSUARIO, ACODPROGRAMA, LACESSAR, LINCLUIR, LGRAVAR, LEXCLUIR, LCONSULTAR, LIMPRIMIR)
values (10, 'PRODUTOS', 'T', 'T', 'T', 'F', 'T', 'T');
insert into TABPERM (ACODUSUARIO, ACODPROGRAMA, LACESSAR, LINCLUIR, LGRAVAR, LEXCLUIR, LCONSULTAR, LIMPRIMIR)
values (10, 'VENDAS', 'T', 'T', 'T', 'F', 'T', 'T');
