// The supplier, seller and CFOP registries' screens on the screens' fixture
// database: their programs in the catalogue and a user holding every right
// on them, logged on.
#pragma once

#include "BancoCadastros.h"

class TBancoFornecedores : public TBancoCadastros {
protected:
    TBancoFornecedores() {
        for (const char* programa : {"FORNECEDORES", "CONFORN", "VENDEDORES", "CFOS", "CLASSES", "SUBCLASSES",
                                     "CLIENTES", "CAD_FOR_S_CPF"})
            Executar(QStringLiteral("insert into cadprog (acodprograma, adescprograma) values (:p, :p)"),
                     {{QStringLiteral("p"), QString::fromLatin1(programa)}});
        NovoUsuario(9, QStringLiteral("COMPRADOR"));
        Direitos("TTTTTT", 9);
    }

    // A party of the current company with the columns the screens need.
    void Fornecedor(int Codigo, const char* Nome, const char* Tipo, const char* Inativo = "F",
                    const char* CNPJ = nullptr) {
        Executar(QStringLiteral("insert into fornecedor (acodfornecedor, arazaosocial, afantasia, atipo, "
                                "atipocadastro, acodempresa, cod_pais, linativo, acgc, nnumero) values (:c, :n, :n, "
                                "'J', :t, '1', '1058', :i, :g, 0)"),
                 {{QStringLiteral("c"), Codigo},
                  {QStringLiteral("n"), QString::fromUtf8(Nome)},
                  {QStringLiteral("t"), QString::fromLatin1(Tipo)},
                  {QStringLiteral("i"), QString::fromLatin1(Inativo)},
                  {QStringLiteral("g"), CNPJ ? QVariant(QString::fromLatin1(CNPJ)) : QVariant()}});
    }
};
