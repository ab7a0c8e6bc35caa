// An entry note in memory, header and items with their real columns, and its
// items' computations wired as the entry form wires them, on the fixture
// database (the states, products, units and NCM codes are read from it).
#pragma once

#include "../../qd_telas_base/tests/BancoTelas.h"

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

// Gives each test an open header, an empty item dataset and a TItensNotaEntrada connected to both,
// so that writing a field sets off the computations under test. The constructor builds the two
// datasets first, then creates the object, sets its handlers, connects it and only then opens the
// header record. Tests write through Cabecalho, Escrever or NovoItem and read the results back
// with the short accessors. These work on the current item, so the cursor's position is shared
// state. Questions and log lines collect in two lists that a test can examine.
class TItensEntradaTeste : public TBancoTelas {
protected:
    TItensEntradaTeste() {
        // Two states with different rates, so that a test can move the participant from SP to RJ
        // and see other numbers: 18 against 20 for sales and an MVA of 35 against 40.
        Executar(
            QStringLiteral("insert into regioes (auf, anomeuf, nicmsvenda, nicmscompra, mva) "
                           "values ('SP', 'SAO PAULO', 18, 12, 35)"));
        Executar(
            QStringLiteral("insert into regioes (auf, anomeuf, nicmsvenda, nicmscompra, mva) "
                           "values ('RJ', 'RIO DE JANEIRO', 20, 12, 40)"));
        // Company and participant start in the same state, so the base case is a purchase within
        // SP at 18 percent.
        Contexto.CodEmpresa = QStringLiteral("1");
        Contexto.UFEmpresa = QStringLiteral("SP");
        Contexto.ICMSVendaUFEmpresa = 18;
        Contexto.CRT = QStringLiteral("3");
        Contexto.UFParticipante = QStringLiteral("SP");
        Contexto.AliquotaInterestadual = 18;
        // The field definitions and the calculated fields have to be in place before CreateDataSet
        // builds the dataset from them. The items below follow the same order.
        DadosNota::DefinirCamposCabecalho(Dados.FieldDefs());
        DadosNota::CriarCamposCalculadosCabecalho(Dados);
        Dados.CreateDataSet();
        DadosNotaEntrada::DefinirCamposItens(Itens.FieldDefs());
        DadosNotaEntrada::CriarCamposCalculadosItens(Itens);
        Itens.CreateDataSet();
        Nota = std::make_unique<TItensNotaEntrada>(Dados, Itens, Contexto);
        // Each question is recorded as "title: text" and answered Yes, so a computation that asks
        // goes on, and the test can check what was asked.
        Nota->OnPergunta = [this](const QString& Texto, const QString& Titulo, int) {
            Mensagens << Titulo + QStringLiteral(": ") + Texto;
            return IDYES;
        };
        Nota->OnLog = [this](const QString& Texto) { Log << Texto; };
        // Connected before the header record is opened, so the default values below are already
        // written with the computations in place.
        Nota->Ligar();
        Dados.Append();
        // The header is left in insert state and is not posted, so a test can go on changing it
        // through Cabecalho.
        Cabecalho({{"TIPO", "E"},
                   {"ESPECIE", "N"},
                   {"MODELO", "55"},
                   {"ATIPO", "02"},
                   {"CFOP", "1102"},
                   {"AUF", "SP"},
                   {"FRETE", "9"}});
    }

    // Screws (taxed, units UN and CX of 100), paint (situation 60) and an
    // installation service, with the NCM codes of the first two.
    void Produtos() {
        // This code has entry CST 50 and rates of 1.65 and 7.6 for PIS and COFINS, while the
        // second has CST 70 and zero rates. Between them they give a case with an amount and a
        // case without.
        Executar(
            QStringLiteral("insert into tabela_ncm (codigo, descricao, codigo_cst_pis, codigo_cst_cofins, "
                           "codigo_cst_pis_entrada, codigo_cst_cofins_entrada, perc_pis, perc_cofins) "
                           "values ('73181500', 'PARAFUSOS', '01', '01', '50', '50', 1.65, 7.6)"));
        Executar(
            QStringLiteral("insert into tabela_ncm (codigo, descricao, codigo_cst_pis, codigo_cst_cofins, "
                           "codigo_cst_pis_entrada, codigo_cst_cofins_entrada, perc_pis, perc_cofins) "
                           "values ('32091010', 'TINTAS', '04', '04', '70', '70', 0, 0)"));
        // The last three arguments are unit, CST and NCM. The service differs in its product type,
        // "3" instead of "1", and uses the NCM of the screws.
        Produto(9001, "900001", "PARAFUSO SEXTAVADO 1/4", "PS-14", "7890000900011", "1", "UN", "000", "73181500");
        Produto(9002, "900002", "TINTA ACRILICA BRANCA 18L", "TA-18", "7890000900028", "1", "LT", "060", "32091010");
        Produto(9003, "900003", "INSTALACAO", "SV-01", "7890000900035", "3", "UN", "000", "73181500");
        // Each text is a ready list of SQL values with its own quotes, put into the statement as
        // it stands. The factor of 100 makes 2 CX of product 900001 equal 200 UN.
        for (const char* u : {"'900001', 'UN', 1", "'900001', 'CX', 100", "'900002', 'LT', 1", "'900003', 'UN', 1"})
            Executar(QStringLiteral("insert into produtos_unidades (acodproduto, unidade, fator_conv) values (%1)")
                         .arg(QString::fromLatin1(u)));
    }
    // Only the identifying columns vary. Price 0.2, ICMS 12 on purchase and 18 on sale, ISS 5, IPI
    // 5 and a stock of 40 are the same for each product, so expected values can be worked out from
    // them.
    void Produto(int Id, const char* Codigo, const char* Descricao, const char* Referencia, const char* Barras,
                 const char* Tipo, const char* Unidade, const char* CST, const char* NCM) {
        Executar(
            QStringLiteral("insert into produtos (id, acodempresa, acodproduto, adescricao, areferencia, acodbarras, "
                           "tipoproduto, aunidade, asituacaotrib, class_fiscal, nprecocompra, nicmscompra, "
                           "nicmsvenda, niss, nfatorreducao, nfatorreducao_compra, nipi, alegendaaliquota, "
                           "nestoqatual) values (:i, '1', :c, :d, :r, :b, :t, :u, :s, :n, 0.2, 12, 18, 5, 0.8, 0, "
                           "5, 'T', 40)"),
            {{QStringLiteral("i"), Id},
             {QStringLiteral("c"), QString::fromLatin1(Codigo)},
             {QStringLiteral("d"), QString::fromLatin1(Descricao)},
             {QStringLiteral("r"), QString::fromLatin1(Referencia)},
             {QStringLiteral("b"), QString::fromLatin1(Barras)},
             {QStringLiteral("t"), QString::fromLatin1(Tipo)},
             {QStringLiteral("u"), QString::fromLatin1(Unidade)},
             {QStringLiteral("s"), QString::fromLatin1(CST)},
             {QStringLiteral("n"), QString::fromLatin1(NCM)}});
    }

    // Needs the header in edit or insert state, as the constructor leaves it. The values are
    // written in the order given, which matters when one field's change sets off a computation
    // that reads another.
    void Cabecalho(TValores Valores) {
        for (const auto& [campo, valor] : Valores) Dados.FieldByName(QString::fromLatin1(campo)).SetValue(valor);
    }
    // Writes the values in order on the current item (a new one unless an
    // item is being edited).
    void Escrever(TValores Valores) {
        // Successive calls therefore add to the same item until it is posted; the first call after
        // a Post starts a new one.
        if (Itens.State() != dsEdit && Itens.State() != dsInsert) Itens.Append();
        for (const auto& [campo, valor] : Valores) Itens.FieldByName(QString::fromLatin1(campo)).SetValue(valor);
    }
    // A posted item of a taxed good: situation 00 on the supplier's note, no reduction.
    void NovoItem(double Qtde, double Preco, TValores Outros = {}) {
        // These are defaults: Outros is written after them and can replace them. Quantity and
        // price come last, so they are computed with the tax fields already filled, and a value
        // for them in Outros would be overwritten.
        Escrever({{"CST_A_NF", "0"}, {"CST_B_NF", "00"}, {"NFATOR_RED", 1.0}, {"TIPOPRODUTO", "0"}});
        Escrever(Outros);
        Escrever({{"NQTDE", Qtde}, {"NPRECO", Dinheiro(Preco)}});
        // After this the item is still the current one, so its computed fields can be read at
        // once.
        Itens.Post();
    }
    // Reads a null as zero, so a test that must tell the two apart has to look at the field
    // itself.
    Currency Vr(const char* Campo) {
        TField& f = Itens.FieldByName(QString::fromLatin1(Campo));
        return f.IsNull() ? Currency() : f.AsCurrency();
    }
    double Nr(const char* Campo) { return Itens.FieldByName(QString::fromLatin1(Campo)).AsFloat(); }
    QString Tx(const char* Campo) { return Itens.FieldByName(QString::fromLatin1(Campo)).AsString(); }
    Currency VrNota(const char* Campo) { return Dados.FieldByName(QString::fromLatin1(Campo)).AsCurrency(); }
    // The values of one column, item by item, as Brazilians write them ("3,33;3,33;3,34").
    QString Coluna(const char* Campo) {
        // The loop leaves the cursor on the last item, so a later Vr, Nr or Tx reads that one and
        // not the item that was current before.
        QStringList v;
        for (Itens.First(); !Itens.Eof(); Itens.Next()) v << CurrToStrF(Vr(Campo), ffFixed, 2);
        return v.join(u';');
    }
    // The same format as Coluna uses, with two decimals, so that an expected amount can be
    // compared as text.
    static QString Texto(Currency Valor) { return CurrToStrF(Valor, ffFixed, 2); }

    TContextoNotaEntrada Contexto;
    TClientDataSet Dados, Itens;
    // Declared after the context and the datasets, so it is destroyed before them and does not
    // outlive what it works on.
    std::unique_ptr<TItensNotaEntrada> Nota;
    QStringList Mensagens, Log;
};
