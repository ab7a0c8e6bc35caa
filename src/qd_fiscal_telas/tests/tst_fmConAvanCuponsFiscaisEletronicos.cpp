// The CF-e query screen headless over the console's fixture notes plus two
// receipts of 13/12/2026 (the tests' today): its defaults, the search with
// totals and colours, and the mirror from a row's stored XML.
#include "BancoCFe.h"

#include <CustomEdit.h>
#include <DBGrids.h>
#include <Math.h>
#include <QdFotos.h>
#include <QdServidorSmtp.h>
#include <QuickRpt.h>
#include <dmEmpresas.h>
#include <fmConAvanCuponsFiscaisEletronicos.h>
#include <fmCustomVisNotas.h>
#include <ztDBCtrls.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QScopeGuard>

#include <gtest/gtest.h>

namespace tst_fmConAvanCuponsFiscaisEletronicos_impl {

using TTela = TfrmConAvanCuponsFiscaisEletronicos;

const char* const ChaveEntrega = "35261211222333000181599000040190001255712041";

class TConAvanCFeTest : public TBancoCFe {
protected:
    TConAvanCFeTest() {
        QFile xml(qEnvironmentVariable("QD_SOURCE_DIR") + QStringLiteral("/db/demo/cfe/cfe_000125_entrega.xml"));
        EXPECT_TRUE(xml.open(QIODevice::ReadOnly));
        Nota(11, "S", "59", "C", 125, "2026-12-13 11:45:00", 160.8,
             {{QStringLiteral("chave_acesso"), QLatin1String(ChaveEntrega)},
              {QStringLiteral("numero_serie_ecf"), QStringLiteral("900004019")},
              {QStringLiteral("acgc"), QStringLiteral("12345678909")},
              {QStringLiteral("nfe_xml"), QString::fromUtf8(xml.readAll())}});
        Nota(12, "S", "59", "E", 126, "2026-12-13 12:00:00", 20,
             {{QStringLiteral("chave_acesso"), QStringLiteral("35261211222333000181599000040190001265712044")}});
        Executar(QStringLiteral("update notas set nvalordesc = 5 where id = 11"));
        QRSetPreviewInterface([this](TQuickRep& Relatorio, bool) {
            Previstos << Relatorio.Prepare().DumpText();
        });
    }
    ~TConAvanCFeTest() override {
        QRSetPreviewInterface(nullptr);
    }

    static void Marcar(QListWidget* Lista, int Linha, bool Marcado) {
        Lista->item(Linha)->setCheckState(Marcado ? Qt::Checked : Qt::Unchecked);
    }
    // The result's ids in grid order.
    static QString Ids(TTela& T) {
        QStringList ids;
        TDataSet& d = T.cdsDados;
        for (d.First(); !d.Eof(); d.Next()) ids << d.FieldByName(QStringLiteral("id")).AsString();
        return ids.join(QLatin1Char(','));
    }
    // The footer's sum under the column of Campo.
    static QString Total(TTela& T, const char* Campo) {
        TColumns& c = T.dbgResultados->Columns();
        return T.dbgResultados->TextoRodape(c[c.IndexOf(QLatin1String(Campo))]);
    }
    static bool Posicionar(TTela& T, int Id) {
        return T.cdsDados.Locate(QStringLiteral("id"), Id, {});
    }

    QStringList Previstos;
};

}  // namespace tst_fmConAvanCuponsFiscaisEletronicos_impl

using namespace tst_fmConAvanCuponsFiscaisEletronicos_impl;

// Opening: today's period, "Regular" ticked, the company's state chosen; a
// search lists today's regular CF-e and NFC-e with their totals.
TEST_F(TConAvanCFeTest, DefaultsListTodaysRegularReceipts) {
    TTela& t = *Abrir<TTela>();
    EXPECT_EQ(t.cboUF->currentText(), QStringLiteral("SP - São Paulo"));
    EXPECT_TRUE(t.clbStatus->item(0)->checkState() == Qt::Checked);
    EXPECT_EQ(t.cboNumSerieMFe->currentText(), QStringLiteral("900004019"));
    t.btnPesquisarClick();
    EXPECT_EQ(Ids(t), QStringLiteral("12,4"));
    EXPECT_EQ(t.edtQtdRegistros->text(), QStringLiteral("2"));
    EXPECT_EQ(Total(t, "valor_contabil"), QStringLiteral("420,00"));

    Marcar(t.clbStatus, 0, false);
    Marcar(t.clbModelo, 0, true);
    t.btnPesquisarClick();
    // The second search's rows, count and totals, nothing of the first.
    EXPECT_EQ(Ids(t), QStringLiteral("12,11"));
    EXPECT_EQ(t.edtQtdRegistros->text(), QStringLiteral("2"));
    EXPECT_EQ(Total(t, "valor_contabil"), QStringLiteral("180,80"));
    EXPECT_EQ(Total(t, "valor_desconto"), QStringLiteral("5,00"));
    // The footer's cells and the group headers over the columns.
    QStringList grupos;
    int rodapes = 0;
    for (int i = 0; i < t.dbgResultados->Columns().Count(); ++i) {
        const TColumn& c = t.dbgResultados->Columns()[i];
        if (c.Rodape().Tipo != trNenhum) ++rodapes;
        if (!c.Faixa().isEmpty() && !grupos.contains(c.Faixa())) grupos << c.Faixa();
    }
    EXPECT_EQ(rodapes, 10);
    EXPECT_EQ(grupos.join(u'|'), QString::fromUtf8("Identificação do Documento|Participante|Totalizadores|Pedido/OS|"
                                                   "Informações de Cancelamento (Modelo 65)|Intermediador|Observações"));
    ASSERT_TRUE(Posicionar(t, 11));
    EXPECT_EQ(t.CorDaLinha(), QColor(0xFF, 0x80, 0x80));
    EXPECT_EQ(t.cdsDados.FieldByName(QStringLiteral("acgc")).DisplayText(), QStringLiteral("123.456.789-09"));
    ASSERT_TRUE(Posicionar(t, 12));
    EXPECT_FALSE(t.CorDaLinha().isValid());
    EXPECT_EQ(t.cdsDados.FieldByName(QStringLiteral("acgc")).DisplayText(), QString());
    FotografarWidget(t, QStringLiteral("ConAvanCuponsFiscaisEletronicos"));
}

// Over the rows shown, the painted bands stand as the console groups them and
// each of the ten footers equals the sum of its column worked out here.
TEST_F(TConAvanCFeTest, FootersSumTheRowsShownUnderTheirBands) {
    TTela& t = *Abrir<TTela>();
    t.resize(6000, 700);
    for (bool segunda : {false, true}) {
        SCOPED_TRACE(segunda ? "cancelled and NFC-e" : "defaults");
        if (segunda) {
            Marcar(t.clbStatus, 0, false);
            Marcar(t.clbModelo, 0, true);
        }
        t.btnPesquisarClick();
        const QString ids = Ids(t);
        ASSERT_FALSE(ids.isEmpty());
        const fb::Row soma = Consultar(
            QStringLiteral("select cast(sum(valor_contabil) as double precision), cast(sum(valor_ipi) as double precision), "
                           "cast(sum(valor_frete) as double precision), "
                           "cast(sum(coalesce(nvalordesc, 0) + coalesce(ntotdescit, 0)) as double precision), "
                           "cast(sum(base_icms_normal) as double precision), cast(sum(vr_icms_normal) as double precision), "
                           "cast(sum(base_isentas) as double precision), cast(sum(base_outras) as double precision), "
                           "cast(sum(base_icms_subst) as double precision), cast(sum(vr_icms_subst) as double precision) "
                           "from notas where id in (") + ids + u')')[0];
        const char* const campos[] = {"valor_contabil", "valor_ipi", "valor_frete", "valor_desconto", "base_icms_normal",
                                      "vr_icms_normal", "base_isentas", "base_outras", "base_icms_subst", "vr_icms_subst"};
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(Total(t, campos[i]), FormatFloat(QStringLiteral("#,##0.00"), soma[i].toDouble())) << campos[i];
    }
    QStringList faixas;
    for (const TDBGrid::TTrechoFaixa& f : t.dbgResultados->TrechosFaixas())
        if (!f.Titulo.isEmpty() && !faixas.contains(f.Titulo)) faixas << f.Titulo;
    EXPECT_EQ(faixas.join(u'|'), QString::fromUtf8("Identificação do Documento|Participante|Totalizadores|Pedido/OS|"
                                                   "Informações de Cancelamento (Modelo 65)|Intermediador|Observações"));
}

// The SAT list offers the company's own equipment only: the branch's, used
// later that day, is neither listed nor chosen.
TEST_F(TConAvanCFeTest, SatListHoldsTheCompanysOwnEquipment) {
    Nota(13, "S", "59", "E", 900, "2026-12-13 18:00:00", 10,
         {{QStringLiteral("numero_serie_ecf"), QStringLiteral("900009999")},
          {QStringLiteral("acodempresa"), QStringLiteral("2")}});
    TTela& t = *Abrir<TTela>();
    QStringList series;
    for (int i = 0; i < t.cboNumSerieMFe->count(); ++i) series << t.cboNumSerieMFe->itemText(i);
    EXPECT_FALSE(series.contains(QStringLiteral("900009999"))) << series.join(u',').toStdString();
    EXPECT_EQ(t.cboNumSerieMFe->currentText(), QStringLiteral("900004019"));
}

// A company state outside the list leaves it empty; ticking "UF/Município"
// then asks for a state instead of finding nothing.
TEST_F(TConAvanCFeTest, StateFilterWithoutAStateIsRefused) {
    Executar(QStringLiteral("update cademp set auf = 'EX' where acodemp = '1'"));
    FEmpresas->FindByKey(QStringLiteral("1"));
    TTela& t = *Abrir<TTela>();
    EXPECT_EQ(t.cboUF->currentIndex(), -1);
    t.chkUFMunicipio->setChecked(true);
    FotografarWidget(t, QStringLiteral("ConAvanCuponsFiscaisEletronicosFiltros"));
    try {
        t.btnPesquisarClick();
        ADD_FAILURE() << "searched without a state";
    } catch (const uAppCore::EValidationError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Selecione a UF para filtrar por \"UF/Município\" e tente novamente."));
    }
    EXPECT_EQ(t.PageControl1->currentWidget(), t.tbsFiltros);
}

// The mirror of a cancelled receipt from its stored XML carries the cancelled
// title; the action needs a 44-digit key; a receipt without XML is refused.
TEST_F(TConAvanCFeTest, MirrorFromTheStoredXml) {
    TTela& t = *Abrir<TTela>();
    Marcar(t.clbStatus, 0, false);
    Marcar(t.clbModelo, 0, true);
    t.btnPesquisarClick();
    ASSERT_TRUE(Posicionar(t, 11));
    t.ActionList1.UpdateActions();
    ASSERT_TRUE(t.actEspelhoCFe->Enabled());
    t.ImprimirEspelho();
    ASSERT_EQ(Previstos.size(), 1);
    EXPECT_TRUE(Previstos[0].contains(QStringLiteral("CUPOM FISCAL ELETRÔNICO - CANCELADO")));
    EXPECT_TRUE(Previstos[0].contains(QStringLiteral("Destinatário: CONSUMIDOR")));

    ASSERT_TRUE(Posicionar(t, 12));
    try {
        t.ImprimirEspelho();
        ADD_FAILURE() << "a receipt without XML printed";
    } catch (const uAppCore::EValidationError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("O XML do cupom fiscal selecionado é inválido ou inexistente"));
    }
    Executar(QStringLiteral("update notas set chave_acesso = '123' where id = 12"));
    t.btnPesquisarClick();
    ASSERT_TRUE(Posicionar(t, 12));
    t.ActionList1.UpdateActions();
    EXPECT_FALSE(t.actEspelhoCFe->Enabled());
}

// An XML the reader refuses is shown in its own box, then goes on.
TEST_F(TConAvanCFeTest, UnreadableXmlIsShownAndRaised) {
    Executar(QStringLiteral("update notas set nfe_xml = '<CFe><infCFe/></CFe>' where id = 12"));
    TTela& t = *Abrir<TTela>();
    t.btnPesquisarClick();
    ASSERT_TRUE(Posicionar(t, 12));
    EXPECT_ANY_THROW(t.ImprimirEspelho());
    EXPECT_EQ(Caixas.Ultima().Titulo, QStringLiteral("Imprimir Espelho do CF-e"));
    EXPECT_TRUE(Caixas.Ultima().Texto.startsWith(
        QStringLiteral("Ocorreu um erro ao carregar o XML do documento para gerar o espelho, Erro: ")));
    EXPECT_TRUE(Previstos.isEmpty());
}

// The packing-slip items reach the viewers' packing-slip hook with their layouts.
TEST_F(TConAvanCFeTest, PackingSlipsGoOutInTheirLayouts) {
    QList<std::pair<int, int>> romaneios;
    TfrmCustomVisNotas::ImprimirRomaneioNota = [&](int Nota, int Layout) { romaneios << std::pair{Nota, Layout}; };
    const auto restaurar = qScopeGuard([] { TfrmCustomVisNotas::ImprimirRomaneioNota = nullptr; });
    TTela& t = *Abrir<TTela>();
    Marcar(t.clbStatus, 0, false);
    t.btnPesquisarClick();
    ASSERT_TRUE(Posicionar(t, 11));
    QMenu* menu = t.popGrid->findChild<QMenu*>(QStringLiteral("mnuImprimirRomaneio"));
    ASSERT_NE(menu, nullptr);
    for (QAction* a : menu->actions()) a->trigger();
    EXPECT_EQ(romaneios, (QList<std::pair<int, int>>{{11, 0}, {11, 3}, {11, 1}, {11, 4}, {11, 5}}));

    t.ActionList1.UpdateActions();
    EXPECT_TRUE(t.actAbrirCadastro->Enabled());
}

// "Enviar PDF do cupom por e-mail...": to the customer's registered e-mail;
// an invalid one is asked for again, and a cancelled question sends nothing.
TEST_F(TConAvanCFeTest, ReceiptPdfGoesToTheRegisteredOrTypedEmail) {
    Executar(QStringLiteral("update notas set acodcliente = 7 where id = 11"));
    const auto conta = [this](quint16 Porta) {
        Executar(QStringLiteral("update tabparam set email_geral = 'fiscal@ferragens.com.br', smtpserver_geral = "
                                "'127.0.0.1', usuarioemail_geral = 'loja', senhaemail_geral = 's3nh@', "
                                "requer_autenticacao_geral = 'T', tipocriptografia_geral = 0, versao_layout_mfe_cfe = "
                                "'0.08' where acodempresa = '1'"));
        Ajustar(QStringLiteral("smtpserverport_geral"), int(Porta));
    };
    TTela& t = *Abrir<TTela>();
    Marcar(t.clbStatus, 0, false);
    t.btnPesquisarClick();
    ASSERT_TRUE(Posicionar(t, 11));
    t.ActionList1.UpdateActions();
    ASSERT_TRUE(t.actEnviarPDFEmail->Enabled());

    const struct {
        const char* Nome;
        const char* Registrado;
        const char* Digitado;  // nullptr: no question expected; "": the question cancelled
        const char* Destino;   // nullptr: nothing sent
    } casos[] = {
        {"registered", "maria@exemplo.com.br", nullptr, "<maria@exemplo.com.br>"},
        {"invalid, typed", "maria@", "outra@exemplo.com.br", "<outra@exemplo.com.br>"},
        {"invalid, cancelled", "", "", nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Executar(QStringLiteral("update cliente set aemail = :e where acodcliente = 7"),
                 {{QStringLiteral("e"), QString::fromLatin1(c.Registrado)}});
        std::unique_ptr<QdTeste::TServidorSmtp> servidor;
        if (c.Destino) {
            servidor = std::make_unique<QdTeste::TServidorSmtp>();
            conta(servidor->Porta());
        }
        Caixas.Limpar();
        QdTeste::TModalRoteirizado modal;
        QString oferecido;
        if (c.Digitado)
            modal.Esperar([&](TForm& Form) {
                auto* edit = Form.findChild<QLineEdit*>();
                oferecido = edit->text();
                if (!*c.Digitado) return int(mrCancel);
                edit->setText(QString::fromLatin1(c.Digitado));
                return int(mrOk);
            });
        t.EnviarPDFPorEmail();
        EXPECT_EQ(modal.Executados(), c.Digitado ? 1 : 0);
        if (c.Digitado) { EXPECT_EQ(oferecido, QString::fromLatin1(c.Registrado)); }
        if (!c.Destino) {
            EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
            continue;
        }
        const QdTeste::TConversaSmtp conversa = servidor->Conversa();
        EXPECT_EQ(conversa.RcptTo, QList<QByteArray>{QByteArray(c.Destino)});
        ASSERT_FALSE(Caixas.Caixas().isEmpty());
        EXPECT_TRUE(Caixas.Ultima().Texto.startsWith(QStringLiteral("O PDF do cupom foi enviado para ")))
            << Caixas.Ultima().Texto.toStdString();
    }
}
