// An entry note in memory, header and items with their real columns, and its
// items' computations wired as the entry form wires them, on the fixture
// database (the states, products, units and NCM codes are read from it).
#pragma once

#include "../../qd_negocio/tests/BancoNegocio.h"

#include <DBClient.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <uDadosNota.h>
#include <uItensNotaEntrada.h>

#include <QStringList>
#include <QVariant>

#include <initializer_list>
#include <memory>
#include <utility>

using TValores = std::initializer_list<std::pair<const char*, QVariant>>;

// A fixed-point amount, as the money fields take it.
inline QVariant Dinheiro(double Valor) { return QVariant::fromValue(Currency(Valor)); }

class TItensEntradaTeste : public TBancoNegocio {
protected:
    TItensEntradaTeste() {
        Executar(QStringLiteral("insert into regioes (auf, anomeuf, nicmsvenda, nicmscompra, mva) "
                                "values ('SP', 'SAO PAULO', 18, 12, 35)"));
        Executar(QStringLiteral("insert into regioes (auf, anomeuf, nicmsvenda, nicmscompra, mva) "
                                "values ('RJ', 'RIO DE JANEIRO', 20, 12, 40)"));
        Contexto.CodEmpresa = QStringLiteral("1");
        Contexto.UFEmpresa = QStringLiteral("SP");
        Contexto.ICMSVendaUFEmpresa = 18;
        Contexto.CRT = QStringLiteral("3");
        Contexto.UFParticipante = QStringLiteral("SP");
        Contexto.AliquotaInterestadual = 18;
        DadosNota::DefinirCamposCabecalho(Dados.FieldDefs());
        DadosNota::CriarCamposCalculadosCabecalho(Dados);
        Dados.CreateDataSet();
        DadosNotaEntrada::DefinirCamposItens(Itens.FieldDefs());
        DadosNotaEntrada::CriarCamposCalculadosItens(Itens);
        Itens.CreateDataSet();
        Nota = std::make_unique<TItensNotaEntrada>(Dados, Itens, Contexto);
        Nota->OnPergunta = [this](const QString& Texto, const QString& Titulo, int) {
            Mensagens << Titulo + QStringLiteral(": ") + Texto;
            return IDYES;
        };
        Nota->OnLog = [this](const QString& Texto) { Log << Texto; };
        Nota->Ligar();
        Dados.Append();
        Cabecalho({{"TIPO", "E"},
                   {"ESPECIE", "N"},
                   {"MODELO", "55"},
                   {"ATIPO", "02"},
                   {"CFOP", "1102"},
                   {"AUF", "SP"},
                   {"FRETE", "9"}});
    }

    void Cabecalho(TValores Valores) {
        for (const auto& [campo, valor] : Valores) Dados.FieldByName(QString::fromLatin1(campo)).SetValue(valor);
    }
    // Writes the values in order on the current item (a new one unless an
    // item is being edited).
    void Escrever(TValores Valores) {
        if (Itens.State() != dsEdit && Itens.State() != dsInsert) Itens.Append();
        for (const auto& [campo, valor] : Valores) Itens.FieldByName(QString::fromLatin1(campo)).SetValue(valor);
    }
    // A posted item of a taxed good: situation 00 on the supplier's note, no reduction.
    void NovoItem(double Qtde, double Preco, TValores Outros = {}) {
        Escrever({{"CST_A_NF", "0"}, {"CST_B_NF", "00"}, {"NFATOR_RED", 1.0}, {"TIPOPRODUTO", "0"}});
        Escrever(Outros);
        Escrever({{"NQTDE", Qtde}, {"NPRECO", Dinheiro(Preco)}});
        Itens.Post();
    }
    Currency Vr(const char* Campo) {
        TField& f = Itens.FieldByName(QString::fromLatin1(Campo));
        return f.IsNull() ? Currency() : f.AsCurrency();
    }
    double Nr(const char* Campo) { return Itens.FieldByName(QString::fromLatin1(Campo)).AsFloat(); }
    QString Tx(const char* Campo) { return Itens.FieldByName(QString::fromLatin1(Campo)).AsString(); }
    Currency VrNota(const char* Campo) { return Dados.FieldByName(QString::fromLatin1(Campo)).AsCurrency(); }
    // The values of one column, item by item, as Brazilians write them ("3,33;3,33;3,34").
    QString Coluna(const char* Campo) {
        QStringList v;
        for (Itens.First(); !Itens.Eof(); Itens.Next()) v << CurrToStrF(Vr(Campo), ffFixed, 2);
        return v.join(u';');
    }
    static QString Texto(Currency Valor) { return CurrToStrF(Valor, ffFixed, 2); }

    TContextoNotaEntrada Contexto;
    TClientDataSet Dados, Itens;
    std::unique_ptr<TItensNotaEntrada> Nota;
    QStringList Mensagens, Log;
};
