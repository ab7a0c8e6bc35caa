// The company and accountant registries on the screens' fixture database:
// Campinas with its postal code, companies 1 and 2, three activity codes and
// user 8 holding every right on the registries' programs.
#pragma once

#include "BancoCadastros.h"

class TBancoEmpresaContabilista : public TBancoCadastros {
protected:
    TBancoEmpresaContabilista() {
        for (const char* programa : {"EMPRESAS", "CONTABILISTA"}) {
            Executar(QStringLiteral("insert into cadprog (acodprograma, adescprograma) values (:p, :p)"),
                     {{QStringLiteral("p"), QString::fromLatin1(programa)}});
            Executar(QStringLiteral("insert into tabperm (acodusuario, acodprograma, lacessar, lincluir, lgravar, "
                                    "lexcluir, lconsultar, limprimir) values (8, :p, 'T', 'T', 'T', 'T', 'T', 'T')"),
                     {{QStringLiteral("p"), QString::fromLatin1(programa)}});
        }
        Logar(8);
        Campinas();
        for (const char* sql : {
                 "insert into cademp (acodemp, arazaosocial, anomefantasia, aendereco, nnumero, abairro, acidade, auf, "
                 "acep, cod_municipio) values ('1', 'LOJA DE TESTE LTDA', 'LOJA TESTE', 'RUA BARAO DE JAGUARA', 10, "
                 "'CENTRO', 'CAMPINAS', 'SP', '13015001', 3509502)",
                 "insert into cademp (acodemp, arazaosocial, anomefantasia) values ('2', 'FILIAL DE TESTE LTDA', "
                 "'FILIAL')",
                 "insert into cnae (id, codigo, descricao) values (1, '4744001', 'FERRAGENS')",
                 "insert into cnae (id, codigo, descricao) values (2, '4744099', 'MATERIAIS DE CONSTRUCAO')",
                 "insert into cnae (id, codigo, descricao) values (3, '4742300', 'MATERIAL ELETRICO')",
             })
            Executar(QString::fromLatin1(sql));
    }
    ~TBancoEmpresaContabilista() override { LiberarLocalConfig(); }
};
