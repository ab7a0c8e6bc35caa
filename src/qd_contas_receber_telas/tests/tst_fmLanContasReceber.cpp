#include "BancoReceber.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <SysUtils.h>
#include <Variants.h>
#include <fmDlgCadCliCheque.h>
#include <fmLanContasReceber.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>

#include <QComboBox>
#include <QScrollBar>
#include <QSpinBox>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace tst_fmLanContasReceber_impl {

// One title as the operator types it.
struct TTitulo {
    const char* Tipo = "D";
    const char* Documento = "NF100";
    int Cliente = 7;
    Currency Valor = Currency(100);
    TDateTime Emissao = EncodeDate(2024, 1, 10);
    TDateTime Vencto = EncodeDate(2024, 1, 31);
    int Frequencia = fpUnico;
    int Parcelas = 1;
    const char* Cheque = nullptr;  // a cheque's number; the issuer is the customer
};

class TfrmLanContasReceberTest : public TBancoReceber {
protected:
    TfrmLanContasReceber& Abrir() {
        FTela.reset(TForm::Create<TfrmLanContasReceber>());
        FTela->show();
        return *FTela;
    }
    void Digitar(const TTitulo& T) {
        TDataSet& d = FTela->Dados();
        auto campo = [&d](const char* Nome) -> TField& { return d.FieldByName(QLatin1String(Nome)); };
        campo("TIPO_DOC").SetAsString(QLatin1String(T.Tipo));
        campo("DOCUMENTO").SetAsString(QLatin1String(T.Documento));
        campo("CLIENTE_ID").SetAsInteger(T.Cliente);
        campo("CATEGORIA_ID").SetAsInteger(3);
        campo("VALOR_NOMINAL").SetAsCurrency(T.Valor);
        campo("DATA_EMISSAO").SetAsDateTime(T.Emissao);
        campo("DATA_VENCTO").SetAsDateTime(T.Vencto);
        if (T.Cheque) {
            campo("BANCO").SetAsString(QStringLiteral("237"));
            campo("AGENCIA").SetAsString(QStringLiteral("1234"));
            campo("CONTA_NO").SetAsString(QStringLiteral("55555-1"));
            campo("CHEQUE_NO").SetAsString(QLatin1String(T.Cheque));
            campo("EMIT_CHQ_ID").SetAsInteger(T.Cliente);
        } else {
            for (const char* c : {"BANCO", "AGENCIA", "CONTA_NO", "CHEQUE_NO", "EMIT_CHQ_ID"}) campo(c).Clear();
        }
        FTela->cboFrequencia->setCurrentIndex(T.Frequencia);
        FTela->edtQtdeParcelas->setValue(T.Parcelas);
    }
    // The saved titles "suffix|due date (ISO)|value|cheque", by suffix.
    QStringList Titulos(const char* Documento = "NF100") {
        QStringList linhas;
        for (const auto& l : Consultar(QStringLiteral("select desdobramento, cast(data_vencto as varchar(10)), "
                                                      "cast(valor_nominal as varchar(20)), cheque_no from "
                                                      "contasreceber where documento = :d order by desdobramento"),
                                       {{QStringLiteral("d"), QString::fromLatin1(Documento)}}))
            linhas << QStringLiteral("%1|%2|%3|%4").arg(VarToStr(l[0]), VarToStr(l[1]), VarToStr(l[2]), VarToStr(l[3]));
        return linhas;
    }
    void Estacao(const char* Texto) {
        QdTeste::GravarArquivo(ArquivoConfig, QByteArray("[Estacao]\r\nID=1\r\n") + Texto);
        LiberarLocalConfig();
    }
    std::unique_ptr<TfrmLanContasReceber> FTela;
};

}  // namespace tst_fmLanContasReceber_impl

using namespace tst_fmLanContasReceber_impl;

// Three monthly instalments from 31/01 of a leap year: A, B and C due on the
// month's day or its last day, listed with the total, and the customer's
// account credited once with the series.
TEST_F(TfrmLanContasReceberTest, AMonthlySeriesIsSavedAndCreditsTheAccountOnce) {
    ContaDoCliente(7);
    TfrmLanContasReceber& tela = Abrir();
    Digitar({.Frequencia = fpMensal, .Parcelas = 3});
    FotografarWidget(tela, QStringLiteral("lancamento_contas_receber"));
    tela.btnSalvarClick();
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << qPrintable(Caixas.Ultima().Texto);
    EXPECT_EQ(Titulos(), (QStringList{"A|2024-01-31|100.00|", "B|2024-02-29|100.00|", "C|2024-03-31|100.00|"}));
    EXPECT_EQ(Historico(507), QStringList{QString::fromUtf8("R|300,00|CR DOC Nº NF100")});
    EXPECT_EQ(Saldo(507), Currency(300));
    EXPECT_EQ(tela.lvwTitulos->topLevelItemCount(), 3);
    EXPECT_EQ(tela.edtTotal->Text(), QStringLiteral("300,00"));
    EXPECT_EQ(tela.Dados().State(), dsInsert);
    FotografarWidget(tela, QStringLiteral("lancamento_contas_receber_salvo"));
}

// The session's list shows a ten-digit document, its suffix, its due date
// and a six-figure value whole, the customer's name in what is left, and
// never scrolls sideways.
TEST_F(TfrmLanContasReceberTest, TheSessionsListShowsEachTitleWhole) {
    ContaDoCliente(7);
    TfrmLanContasReceber& tela = Abrir();
    Digitar({.Documento = "2024000123", .Valor = Currency(123456.78), .Frequencia = fpMensal, .Parcelas = 2});
    tela.btnSalvarClick();
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << qPrintable(Caixas.Ultima().Texto);
    ASSERT_EQ(tela.lvwTitulos->topLevelItemCount(), 2);
    QCoreApplication::processEvents();
    QTreeWidget* lista = tela.lvwTitulos;
    EXPECT_EQ(lista->topLevelItem(0)->text(4), QStringLiteral("123.456,78"));
    const QAbstractItemView& vista = *lista;
    int colunas = 0;
    for (int c = 0; c < lista->columnCount(); ++c) {
        colunas += lista->columnWidth(c);
        if (c != 2)
            EXPECT_GE(lista->columnWidth(c), vista.sizeHintForColumn(c)) << qPrintable(lista->topLevelItem(0)->text(c));
    }
    EXPECT_GE(lista->columnWidth(2), 100);
    EXPECT_LE(colunas, lista->viewport()->width());
    EXPECT_FALSE(lista->horizontalScrollBar()->isVisible());
}

// A cheque series numbers its cheques from the first one, keeping the
// zeros; the station may number the suffixes instead of lettering them.
TEST_F(TfrmLanContasReceberTest, AChequeSeriesNumbersItsChequesAndSuffixes) {
    const struct {
        const char* Estacao;
        QStringList Esperados;
    } casos[] = {
        {"", {"A|2024-01-31|100.00|000123", "B|2024-02-29|100.00|000124", "C|2024-03-31|100.00|000125"}},
        {"[Miscelaneas]\r\nDesdobramentoNumerico=1\r\n",
         {"1|2024-01-31|100.00|000123", "2|2024-02-29|100.00|000124", "3|2024-03-31|100.00|000125"}},
    };
    ContaDoCliente(7);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Estacao);
        Executar(QStringLiteral("delete from contasreceber"));
        Estacao(c.Estacao);
        Abrir();
        Digitar({.Tipo = "C", .Frequencia = fpMensal, .Parcelas = 3, .Cheque = "000123"});
        FTela->btnSalvarClick();
        EXPECT_TRUE(Caixas.Caixas().isEmpty()) << qPrintable(Caixas.Ultima().Texto);
        EXPECT_EQ(Titulos(), c.Esperados);
    }
}

// Checks before a save warn and write nothing; the title stays on the screen.
TEST_F(TfrmLanContasReceberTest, ARefusedTitleWritesNothing) {
    const struct {
        TTitulo Titulo;
        const char* Campo;
        QVariant Valor;
        const char* Aviso;
    } casos[] = {
        {{.Vencto = EncodeDate(2024, 1, 9)}, nullptr, {}, "A data do vencto não pode ser anterior à data da emissão"},
        {{.Tipo = "C", .Cheque = "1"}, "AGENCIA", QString(), "Um cheque deve ter o número do Banco, Agência, Conta e Cheque"},
        {{.Frequencia = fpMensal, .Parcelas = 27}, nullptr, {},
         "Não é possível gerar mais de 26 parcelas com desdobramento em letras (A a Z)"},
        {{}, "VR_ABATIMENTO", 100.01, "O Valor do Abatimento não pode ser maior que o Valor Nominal"},
        {{}, "CATEGORIA_ID", QVariant(), "Informe a categoria"},
    };
    ContaDoCliente(7);
    Abrir();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Aviso);
        Caixas.Limpar();
        Digitar(c.Titulo);
        if (c.Campo) FTela->Dados().FieldByName(QLatin1String(c.Campo)).SetValue(c.Valor);
        FTela->btnSalvarClick();
        EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8(c.Aviso));
        EXPECT_TRUE(Titulos().isEmpty());
        EXPECT_EQ(FTela->Dados().FieldByName(QStringLiteral("DOCUMENTO")).AsString(), QStringLiteral("NF100"));
    }
    // Equal issue and due dates and an abatement equal to the value are accepted.
    Caixas.Limpar();
    Digitar({.Vencto = EncodeDate(2024, 1, 10)});
    FTela->Dados().FieldByName(QStringLiteral("VR_ABATIMENTO")).SetAsCurrency(Currency(100));
    FTela->btnSalvarClick();
    EXPECT_EQ(Titulos(), QStringList{"A|2024-01-10|100.00|"});
}

// With credit control the customer's account must accept the whole series:
// a limit of 300,00 takes three instalments of 100,00 but not of 100,01.
TEST_F(TfrmLanContasReceberTest, CreditControlTestsTheWholeSeries) {
    Ajustar(QStringLiteral("controlar_credito"), QStringLiteral("T"));
    ContaDoCliente(7, Currency(300));
    Abrir();
    Digitar({.Valor = Currency(100.01), .Frequencia = fpMensal, .Parcelas = 3});
    FTela->btnSalvarClick();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Limite estourado"));
    EXPECT_TRUE(Titulos().isEmpty());
    Caixas.Limpar();
    Digitar({.Frequencia = fpMensal, .Parcelas = 3});
    FTela->btnSalvarClick();
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << qPrintable(Caixas.Ultima().Texto);
    EXPECT_EQ(Titulos().size(), 3);
}

// A customer without a financial account gets one at the first save, named
// by the code and the first 20 characters of the name.
TEST_F(TfrmLanContasReceberTest, TheFirstSaveCreatesTheCustomersAccount) {
    Abrir();
    Digitar({});
    FTela->btnSalvarClick();
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << qPrintable(Caixas.Ultima().Texto);
    const auto contas = Consultar(QStringLiteral("select id, nome, numero, tipo from contas where cliente_id = 7"));
    ASSERT_EQ(contas.size(), 1);
    EXPECT_EQ(contas[0][1].toString(), QStringLiteral("C/0007 - MARIA APARECIDA DOS "));
    EXPECT_EQ(contas[0][2].toString(), QStringLiteral("7"));
    EXPECT_EQ(Saldo(contas[0][0].toInt()), Currency(100));
}

// Editing a saved title from the list moves the account and the total by
// the difference.
TEST_F(TfrmLanContasReceberTest, EditingASavedTitleMovesTheAccountByTheDifference) {
    ContaDoCliente(7);
    Abrir();
    Digitar({});
    FTela->btnSalvarClick();
    FTela->EditarTituloDaLista(FTela->lvwTitulos->topLevelItem(0));
    ASSERT_EQ(FTela->Dados().State(), dsEdit);
    FTela->Dados().FieldByName(QStringLiteral("VALOR_NOMINAL")).SetAsCurrency(Currency(80));
    FTela->btnSalvarClick();
    EXPECT_EQ(Titulos(), QStringList{"A|2024-01-31|80.00|"});
    EXPECT_EQ(FTela->edtTotal->Text(), QStringLiteral("80,00"));
    EXPECT_EQ(Historico(507).last(), QString::fromUtf8("D|-20,00|CR DOC Nº NF100"));
    EXPECT_EQ(Saldo(507), Currency(80));
}

// The cheque reader types "<", the magnetic line and ":": bank, branch,
// account and cheque number land in the title. A ":" that comes after the
// 3,5 s limit finds no capture: what was read is dropped.
TEST_F(TfrmLanContasReceberTest, TheChequeReaderFillsTheChequeWithinItsTimeLimit) {
    Abrir();
    TDataSet& d = FTela->Dados();
    const QString linha = QStringLiteral("<2370123") + QStringLiteral("45678") + QStringLiteral("000456") +
                          QStringLiteral("789012") + QStringLiteral("1234567") + QStringLiteral("8");
    auto digitar = [this](const QString& Texto) {
        QString passou;
        for (QChar c : Texto) {
            QChar k = c;
            FTela->FormKeyPress(k);
            if (!k.isNull()) passou += k;
        }
        return passou;
    };
    EXPECT_EQ(digitar(linha), QString());
    EXPECT_TRUE(FTela->LendoCheque());
    EXPECT_EQ(digitar(QStringLiteral(":")), QString());
    EXPECT_FALSE(FTela->LendoCheque());
    EXPECT_EQ(d.FieldByName(QStringLiteral("TIPO_DOC")).AsString(), QStringLiteral("C"));
    EXPECT_EQ(d.FieldByName(QStringLiteral("BANCO")).AsString(), QStringLiteral("237"));
    EXPECT_EQ(d.FieldByName(QStringLiteral("AGENCIA")).AsString(), QStringLiteral("0123"));
    EXPECT_EQ(d.FieldByName(QStringLiteral("CHEQUE_NO")).AsString(), QStringLiteral("000456"));
    EXPECT_EQ(d.FieldByName(QStringLiteral("CONTA_NO")).AsString(), QStringLiteral("123456-7"));

    d.FieldByName(QStringLiteral("BANCO")).Clear();
    EXPECT_EQ(digitar(QStringLiteral("<34112")), QString());
    FTela->Timer1Timer();  // 3,5 s went by
    EXPECT_EQ(digitar(QStringLiteral(":")), QStringLiteral(":"));
    EXPECT_TRUE(d.FieldByName(QStringLiteral("BANCO")).IsNull());
}

// A boleto series takes consecutive own numbers from the settings' agent,
// with the agent's bank, branch and account.
TEST_F(TfrmLanContasReceberTest, ABoletoSeriesReservesConsecutiveOwnNumbers) {
    Executar(QStringLiteral("update agentes_cobranca set nosso_numero = 41 where id = 1"));
    Ajustar(QStringLiteral("agente_cobranca_emissao_boleto"), 1);
    ContaDoCliente(7);
    Abrir();
    Digitar({.Tipo = "B", .Frequencia = fpMensal, .Parcelas = 3});
    FTela->btnSalvarClick();
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << qPrintable(Caixas.Ultima().Texto);
    QStringList boletos;
    for (const auto& l : Consultar(QStringLiteral("select desdobramento, nosso_numero, banco, agencia, conta_no, "
                                                  "agente_cobranca_id from contasreceber order by desdobramento")))
        boletos << QStringLiteral("%1|%2|%3|%4|%5|%6").arg(l[0].toString(), l[1].toString(), l[2].toString(),
                                                         l[3].toString(), l[4].toString(), l[5].toString());
    EXPECT_EQ(boletos, (QStringList{"A|42|237|12345|987650|1", "B|43|237|12345|987650|1", "C|44|237|12345|987650|1"}));
}

// A cheque issuer's CPF that matches no customer registers a cheque
// customer with the name and telephone asked for and makes it the issuer;
// typed again, the same CPF just picks that customer.
TEST_F(TfrmLanContasReceberTest, AnUnknownIssuerCPFRegistersAChequeCustomer) {
    Abrir();
    Digitar({.Tipo = "C", .Cheque = "000123"});
    QdTeste::TModalRoteirizado modal;
    modal.Esperar([](TForm& f) {
        auto& d = dynamic_cast<TfrmDlgCadCliCheque&>(f);
        d.edtNome->SetText(QStringLiteral("joao pereira"));
        d.edtFone->SetText(QStringLiteral("3232-1010"));
        return int(mrOk);
    });
    FTela->edtCPFEmit->SetText(QStringLiteral("529.982.247-25"));
    FTela->edtCPFEmitExit();
    const auto novo = Consultar(QStringLiteral("select acodcliente, anome, afone, acpf, atipo, tipo_cadastro from cliente "
                                               "where tipo_cadastro = 'Q'"));
    ASSERT_EQ(novo.size(), 1);
    EXPECT_EQ(VarToStr(novo[0][1]) + u'|' + VarToStr(novo[0][2]) + u'|' + VarToStr(novo[0][3]) + u'|' +
                  VarToStr(novo[0][4]),
              QStringLiteral("JOAO PEREIRA|3232-1010|52998224725|F"));
    EXPECT_EQ(FTela->Dados().FieldByName(QStringLiteral("EMIT_CHQ_ID")).Value().toInt(), novo[0][0].toInt());
    EXPECT_EQ(FTela->edtNomeEmit->Text(), QStringLiteral("JOAO PEREIRA"));

    FTela->Dados().FieldByName(QStringLiteral("EMIT_CHQ_ID")).Clear();
    FTela->edtCPFEmitExit();  // now known: no dialog
    EXPECT_EQ(FTela->Dados().FieldByName(QStringLiteral("EMIT_CHQ_ID")).Value().toInt(), novo[0][0].toInt());
}

// The database refuses a document the customer already has; the screen
// says so in Portuguese and rolls back: the account is not moved twice.
TEST_F(TfrmLanContasReceberTest, ARepeatedDocumentIsRefusedWithItsMessage) {
    ContaDoCliente(7);
    Abrir();
    Digitar({});
    FTela->btnSalvarClick();
    Digitar({});
    EXPECT_EQ(QdTeste::Recusa(Caixas, [this] { FTela->btnSalvarClick(); }),
              QString::fromUtf8("Já existe um documento cadastrado com o mesmo número"));
    EXPECT_EQ(Titulos().size(), 1);
    EXPECT_EQ(Saldo(507), Currency(100));
    EXPECT_TRUE(EmEdicao(FTela->Dados()));
}

// The entry is the program "CADRECEBIMENTOS": a new title is refused at save
// without its include right, naming the option, and nothing is written.
TEST_F(TfrmLanContasReceberTest, SavingNeedsTheEntrysIncludeRight) {
    ContaDoCliente(7);
    TfrmLanContasReceber& tela = Abrir();
    GravarDireitos(8, "TFTTTT", QStringLiteral("CADRECEBIMENTOS"));
    Logar(8);
    Digitar({});
    try {
        tela.btnSalvarClick();
        ADD_FAILURE() << "saved without the right";
    } catch (const ESecurityError& e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("Acesso negado. Por favor, solicite acesso à opção \"CADRECEBIMENTOS\" "
                                                 "ao Administrador do sistema"));
    }
    EXPECT_TRUE(Titulos().isEmpty());
    EXPECT_TRUE(Historico(507).isEmpty());
}
