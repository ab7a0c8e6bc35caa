// The sale counter's look-ups on the screens' fixture database: customers
// with their accounts and receivable titles, dated from the database's own
// today so that its "current_date" and the program's clock agree.
#pragma once

#include "../../qd_telas_base/tests/PesquisaRoteirizada.h"
#include "../../qd_telas_base/tests/PesquisaTelas.h"

#include <QdTesting.h>
#include <SysUtils.h>


// A fixture derives from this, fills the database through the Novo… helpers and scripts the
// dialogs through the two members at the end. The base constructor runs before the derived one, so
// the clock already stands on the database's date when a test inserts its first row.
class TBancoBalcao : public TBancoPesquisa {
protected:
    TBancoBalcao() {
        const fb::Row hoje = Consultar(QStringLiteral("select extract(year from current_date), extract(month from "
                                                      "current_date), extract(day from current_date) from rdb$database"))[0];
        // TDateTime counts days, so adding 0.5 puts the clock at noon of the database's date.
        QdTeste::Relogio().Definir(EncodeDate(hoje[0].toInt(), hoje[1].toInt(), hoje[2].toInt()) + 0.5);
    }

    // The defaults let {1, "ANA MARIA"} stand for a customer of type N that is not inactive. The
    // texts are borrowed pointers, here string literals.
    struct TCliente {
        int Codigo;
        const char* Nome;
        const char* Tipo = "N";      // tipo_cadastro
        const char* Inativo = "F";
        const char* Endereco = "";
        const char* Apelido = "";
    };
    void NovoCliente(const TCliente& C) {
        // The CPF is the code padded with zeros to 11 digits: code 1 gives 00000000001, so
        // different codes get different numbers.
        Executar(QStringLiteral("insert into cliente (acodcliente, acodempresa, anome, aapelido, atipo, tipo_cadastro, "
                                "linativo, aendereco, acpf, afone) values (:c, '1', :n, :a, 'F', :t, :i, :e, :cpf, "
                                "'1933334444')"),
                 {{QStringLiteral("c"), C.Codigo},
                  {QStringLiteral("n"), QString::fromUtf8(C.Nome)},
                  {QStringLiteral("a"), QString::fromUtf8(C.Apelido)},
                  {QStringLiteral("t"), QString::fromLatin1(C.Tipo)},
                  {QStringLiteral("i"), QString::fromLatin1(C.Inativo)},
                  {QStringLiteral("e"), QString::fromUtf8(C.Endereco)},
                  {QStringLiteral("cpf"), QStringLiteral("%1").arg(C.Codigo, 11, 10, QChar(u'0'))}});
    }
    // The customer's financial account.
    void NovaConta(int Id, int Cliente, bool Bloqueada) {
        // Limit and balance are fixed; a dialog test expects this limit back as "500,00".
        Executar(QStringLiteral("insert into contas (id, nome, tipo, cliente_id, bloqueada, limite, saldo) "
                                "values (:i, 'CONTA', 'C', :c, :b, 500, 120)"),
                 {{QStringLiteral("i"), Id},
                  {QStringLiteral("c"), Cliente},
                  {QStringLiteral("b"), Bloqueada ? QStringLiteral("T") : QStringLiteral("F")}});
    }
    // An open title of Valor due DiasAtras days before today (negative: later).
    void NovoTitulo(int Id, int Cliente, int DiasAtras, const char* Valor, const char* Status = "A") {
        // The database works out the due date itself: DiasAtras 30 is thirty days ago, -3 three
        // days ahead. The casts give the parameter a type, since a date can have either a number
        // or another date subtracted from it. The issue date stays 60 days back, so a larger
        // DiasAtras would fall due before its issue.
        Executar(QStringLiteral("insert into contasreceber (id, documento, desdobramento, tipo_doc, cliente_id, status, "
                                "data_emissao, data_vencto, data_vencto_real, valor_nominal, valor_pago, desconto, "
                                "acodempresa) values (:i, :d, '1', 'D', :c, :s, current_date - 60, "
                                "current_date - cast(:a as integer), current_date - cast(:a as integer), :v, 0, 0, '1')"),
                 {{QStringLiteral("i"), Id},
                  {QStringLiteral("d"), QStringLiteral("DOC%1").arg(Id)},
                  {QStringLiteral("c"), Cliente},
                  {QStringLiteral("s"), QString::fromLatin1(Status)},
                  {QStringLiteral("a"), DiasAtras},
                  {QStringLiteral("v"), QString::fromLatin1(Valor)}});
    }

    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TModalRoteirizado FModal;
};
