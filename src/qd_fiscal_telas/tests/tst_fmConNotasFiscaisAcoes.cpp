// The console's document actions on the fixture's notes: which are offered
// for a row, the decisions of the cancellation, the rights they ask for, the
// tools reached through their entries, and a DANFE printed to PDF by the
// station's DANFE program (qd-danfe).
#include "BancoConNotas.h"

#include <ActnList.h>
#include <DateUtils.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <fmCustomVisNotas.h>
#include <fmDlgEmissaoRecibos.h>
#include <fmDlgEscolheEtiquetas.h>
#include <ztDBCtrls.h>

#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace tst_fmConNotasFiscaisAcoes_impl {

using TTela = TfrmConNotasFiscais;

const QString Chave55 = QStringLiteral("35261211222333000181550010000001231876543206");

class TAcoesConNotasTest : public TBancoConNotas {
protected:
    // The console with every note of the company listed, on note Id.
    TTela& NaNota(int Id) {
        TTela& t = Abrir();
        for (QCheckBox* c : {t.chkDataIni, t.chkDataFin, t.chkTipo, t.chkStatus}) c->setChecked(false);
        t.btnPesquisarClick();
        IrPara(Id);
        t.AtualizarAcoes();
        return t;
    }
};

struct TCasoCancelamento {
    const char* Nome;
    const char* Status;
    const char* Modelo;
    bool ComChave;
    double HorasAtras;
    int Resposta;          // answer to the 24-hour question; 0: no question expected
    const char* Esperado;  // the refusal or box text, or "dialogo" for the cancel dialog
};

const TCasoCancelamento CasosCancelamento[] = {
    // A cancelled note with a key fails the authorisation check first.
    {"cancelled with key", "C", "55", true, 1, 0, "Erro: Não é possível cancelar uma NFe que não foi Autorizada"},
    {"cancelled without key", "C", "01", false, 1, 0, "Erro: O documento já está cancelado."},
    {"awaiting with key", "A", "55", true, 1, 0, "Erro: Não é possível cancelar uma NFe que não foi Autorizada"},
    {"23 h 59 min", "E", "55", true, 23 + 59.0 / 60, 0, "dialogo"},
    {"24 h, yes", "E", "55", true, 24, IDYES, "dialogo"},
    {"24 h, no", "E", "55", true, 24, IDNO, ""},
    {"cancelled at SEFAZ finishes", "X", "55", true, 1, 0, "dialogo"},
    {"CF-e", "E", "59", false, 1, 0, "Atenção, O cancelamento de cupom fiscal eletrônico deve ser realizado no caixa."},
};

TEST_F(TAcoesConNotasTest, CancellationDecidesByStatusModelAndAge) {
    for (const TCasoCancelamento& c : CasosCancelamento) {
        SCOPED_TRACE(c.Nome);
        const TDateTime emissao = Now() - c.HorasAtras / 24;
        Executar(QStringLiteral("update notas set astatus = :s, modelo = :m, chave_acesso = :k, num_protocolo = "
                                "'135260000012345', dvenda = :d where id = 1"),
                 {{QStringLiteral("s"), QString::fromLatin1(c.Status)},
                  {QStringLiteral("m"), QString::fromLatin1(c.Modelo)},
                  {QStringLiteral("k"), c.ComChave ? QVariant(Chave55) : QVariant()},
                  {QStringLiteral("d"), FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn:ss"), emissao)}});
        QString dialogo;
        TFerramentasConNotas::CancelarNFe = [&](const QString& Chave, const QString& Protocolo) {
            dialogo = Chave + u'|' + Protocolo;
        };
        TTela& t = NaNota(1);
        if (c.Resposta) Caixas.Responder(c.Resposta);
        // The receipt's box has Yes and No, and either ends the action.
        if (QLatin1String(c.Modelo) == QLatin1String("59")) Caixas.Responder(IDYES);
        const QString recusa = QdTeste::Recusa(Caixas, [&] { t.actCancelarNFExecute(); });
        const bool pergunta = !Caixas.Caixas().isEmpty() &&
                              Caixas.Ultima().Texto.startsWith(QStringLiteral("Atenção, o prazo limite"));
        EXPECT_EQ(pergunta, c.Resposta != 0);
        if (QLatin1String(c.Esperado) == QLatin1String("dialogo")) {
            EXPECT_EQ(dialogo, Chave55 + QStringLiteral("|135260000012345"));
        } else {
            EXPECT_EQ(dialogo, QString());
            if (!c.Resposta) { EXPECT_EQ(recusa, QString::fromUtf8(c.Esperado)); }
        }
    }
}

TEST_F(TAcoesConNotasTest, ToolsNotBuiltYetSayItAndRightsAreChecked) {
    Executar(QStringLiteral("update notas set chave_acesso = :k where id = 1"), {{QStringLiteral("k"), Chave55}});
    TTela& t = NaNota(1);
    EXPECT_EQ(QdTeste::Recusa(Caixas, [&] { t.actCartaCorrecaoExecute(); }),
              QStringLiteral("Disponível em uma próxima versão"));
    QString carta;
    TFerramentasConNotas::CartaCorrecao = [&](const QString& Chave) { carta = Chave; };
    t.actCartaCorrecaoExecute();
    EXPECT_EQ(carta, Chave55);
    // The letter's own right, also from the console.
    GravarDireitos(8, "FFFFFF", QStringLiteral("CARTA_CORRECAO"));
    Logar(8);
    carta.clear();
    EXPECT_EQ(QdTeste::Recusa(Caixas, [&] { t.actCartaCorrecaoExecute(); }), QStringLiteral("Acesso negado"));
    EXPECT_EQ(carta, QString());
    GravarDireitos(8, "FFFFFF", QStringLiteral("EXPNOTAS"));
    Logar(8);
    EXPECT_EQ(QdTeste::Recusa(Caixas, [&] { t.ExportarClick(); }), QStringLiteral("Acesso negado"));
}

TEST_F(TAcoesConNotasTest, DistributionExportWithNothingSelectedOpensNoFolderDialog) {
    bool pasta = false;
    TFerramentasConNotas::EscolherPastaDistribuicao = [&](QString&, bool&) { return pasta = true; };
    TFerramentasConNotas::ExportarParaDistribuicao = [](int, const QString&, bool) {};
    TTela& t = NaNota(1);
    t.dbgResultados->SelectedRows().Clear();
    t.actExportaDistrExecute();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Selecione as Notas a serem exportadas"));
    EXPECT_FALSE(pasta);
}

struct TCasoMenu {
    int Id;
    const char* Oferecidas;  // the actions enabled (and visible) for the row
};

TEST_F(TAcoesConNotasTest, MenuOffersWhatTheRowAllows) {
    Nota(8, "S", "59", "E", 108, "2026-12-13 10:00:00", 10, {});
    Nota(9, "S", "55", "A", 109, "2026-12-13 10:00:00", 10, {});
    Nota(10, "S", "65", "A", 110, "2026-12-13 10:00:00", 10, {});
    Ajustar(QStringLiteral("modo_emissao_nfe"), 0);
    const TCasoMenu casos[] = {
        {1, "actConStatusNFe actCancelarNF actCartaCorrecao actEmitirDevolucao actEnviarEmailXMLDistr actExportaDistr "
            "actExportarXML actImprimirDANFE actVisualizarDANFE mnuLanHistoricoNota mnuVerHistoricoNota"},
        {8, "actCancelarNF actEmitirDevolucao actEmitirNFVincCupom actExportaDistr actExportarXML actImprimirDANFE "
            "actVisualizarDANFE mnuLanHistoricoNota mnuVerHistoricoNota"},
        {9, "actConStatusNFe actCancelarNF actCartaCorrecao actEmitirDevolucao actExportaDistr actImprimirDANFE "
            "actVisualizarDANFE actEnvNFeEmConting mnuLanHistoricoNota mnuVerHistoricoNota"},
        {10, "actConStatusNFe actCancelarNF actEmitirDevolucao actEmitirNFVincCupom actExportaDistr actImprimirDANFE "
             "actVisualizarDANFE actEnvNFeEmConting mnuLanHistoricoNota mnuVerHistoricoNota"},
    };
    for (const TCasoMenu& c : casos) {
        TTela& t = NaNota(c.Id);
        QStringList oferecidas;
        for (QAction* a : t.popAcoes->actions())
            if (!a->isSeparator() && a->isEnabled() && a->isVisible()) oferecidas << a->objectName();
        EXPECT_EQ(oferecidas.join(u' '), QLatin1String(c.Oferecidas)) << "note " << c.Id;
    }
    // In contingency the waiting notes are not sent from here.
    Ajustar(QStringLiteral("modo_emissao_nfe"), 9);
    TTela& t = NaNota(9);
    EXPECT_FALSE(t.actEnvNFeEmConting->isEnabled());
}

// Only NF-e and NFC-e are sent; the row of another model stops the sending with its model.
TEST_F(TAcoesConNotasTest, SendingNeedsASelectionAndRefusesOtherModels) {
    Nota(8, "S", "59", "A", 108, "2026-12-13 10:00:00", 10, {});
    TTela& t = NaNota(8);
    t.dbgResultados->SelectedRows().Clear();
    t.actEnvNFeEmContingExecute();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Selecione as Notas a serem enviadas"));
    t.dbgResultados->SelectedRows().SetCurrentRowSelected(true);
    EXPECT_EQ(QdTeste::Recusa(Caixas, [&] { t.actEnvNFeEmContingExecute(); }),
              QStringLiteral("Modelo de documento não suportado: 59"));
}

TEST_F(TAcoesConNotasTest, ReceiptIsOfOneSelectedNote) {
    TTela& t = NaNota(4);
    TBookmarkList& selecao = t.dbgResultados->SelectedRows();
    selecao.Clear();
    t.mnuEmitirReciboClick();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Selecione pelo menos um documento!"));
    selecao.SetCurrentRowSelected(true);
    IrPara(5);
    selecao.SetCurrentRowSelected(true);
    t.mnuEmitirReciboClick();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Para imprimir o recibo, selecione apenas um documento"));
    selecao.SetCurrentRowSelected(false);
    IrPara(4);
    QdTeste::TModalRoteirizado modal;
    QString referente, valor;
    modal.Esperar([&](TForm& Form) {
        auto& recibo = dynamic_cast<TfrmDlgEmissaoRecibos&>(Form);
        referente = recibo.memReferenteA->toPlainText();
        valor = recibo.edtValorRecibo->text();
        return int(mrCancel);
    });
    t.mnuEmitirReciboClick();
    EXPECT_EQ(referente, QStringLiteral("Pagamento do Documento de No. 104"));
    EXPECT_EQ(valor, QStringLiteral("400,00"));
}

// The note of the DANFE program's own sample, stored as the emission leaves it: the signed NF-e and its protocol.
TEST_F(TAcoesConNotasTest, DanfeOfARowIsPrintedToPdfByTheDanfeProgram) {
    const QByteArray proc =
        QdTeste::LerArquivo(qEnvironmentVariable("QD_SOURCE_DIR") + QStringLiteral("/tools/qd-danfe/tests/nfe-1-item.xml"));
    ASSERT_FALSE(proc.isEmpty());
    const qsizetype ini = proc.indexOf("<NFe "), fim = proc.indexOf("</NFe>") + 6;
    const qsizetype prot = proc.indexOf("<protNFe");
    Executar(QStringLiteral("update notas set chave_acesso = :k, nfe_xml = :x, aut_xml = :a, num_protocolo = "
                            "'135260000012345' where id = 1"),
             {{QStringLiteral("k"), Chave55},
              {QStringLiteral("x"), QString::fromUtf8(proc.mid(ini, fim - ini))},
              {QStringLiteral("a"), QString::fromUtf8(proc.mid(prot, proc.indexOf("</nfeProc>") - prot))}});
    QTemporaryDir danfe;
    const QString pdf = danfe.filePath(QStringLiteral("danfe.pdf"));
    const QString programa = danfe.filePath(QStringLiteral("qd-danfe"));
    QdTeste::GravarArquivo(programa, QStringLiteral("#!/bin/sh\nexec \"%1\" \"$@\" \"pdf=%2\"\n")
                                         .arg(qEnvironmentVariable("QD_DANFE"), pdf)
                                         .toUtf8());
    QFile::setPermissions(programa, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    GetLocalConfig().SetPastaUniDANFE(danfe.path());
    TTela& t = NaNota(1);
    ASSERT_TRUE(t.actImprimirDANFE->isEnabled());
    t.actImprimirDANFEExecute();
    QProcess texto;
    texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    texto.waitForFinished(30000);
    const QString lido = QString::fromUtf8(texto.readAllStandardOutput());
    EXPECT_TRUE(lido.contains(QStringLiteral("DANFE"))) << lido.toStdString();
    EXPECT_TRUE(lido.contains(QStringLiteral("PARAFUSO SEXTAVADO"))) << lido.toStdString();
}

// "Imprimir Código de Barras": a label row per line of at least one unit,
// with its quantity, of the note's own company's product.
TEST_F(TAcoesConNotasTest, BarcodeLabelsTakeTheNotesLinesAndQuantities) {
    for (const char* empresa : {"1", "2"})
        Executar(QStringLiteral("insert into produtos (acodempresa, acodproduto, adescricao, aunidade, acodbarras, "
                                "nprecovenda) values (:e, '0001', 'PARAFUSO', 'UN', :b, 0.35)"),
                 {{QStringLiteral("e"), QString::fromLatin1(empresa)},
                  {QStringLiteral("b"), QString::fromLatin1(*empresa == '1' ? "7890000000017" : "7890000000024")}});
    Executar(QStringLiteral("insert into produtos (acodempresa, acodproduto, adescricao, aunidade, nprecovenda) "
                            "values ('1', '0002', 'ARRUELA', 'UN', 0.10)"));
    const struct {
        int Item;
        const char* Produto;
        double Qtde;
    } linhas[] = {{1, "0001", 3}, {2, "0002", 0.5}, {3, "0002", 12}};
    for (const auto& l : linhas)
        Executar(QStringLiteral("insert into notas_items (nota_id, item_id, acodempresa, acodproduto, nqtde) "
                                "values (1, :i, '1', :p, :q)"),
                 {{QStringLiteral("i"), l.Item},
                  {QStringLiteral("p"), QString::fromLatin1(l.Produto)},
                  {QStringLiteral("q"), l.Qtde}});
    TTela& t = NaNota(1);
    QdTeste::TModalRoteirizado modal;
    QStringList rotulos;
    modal.Esperar([&](TForm& Form) {
        auto& d = dynamic_cast<TfrmDlgEscolheEtiquetas&>(Form);
        for (d.cdsEtiquetas.First(); !d.cdsEtiquetas.Eof(); d.cdsEtiquetas.Next())
            rotulos << d.cdsEtiquetas.FieldByName(QStringLiteral("ACODPRODUTO")).AsString().trimmed() + u'x' +
                           d.cdsEtiquetas.FieldByName(QStringLiteral("QUANTIDADE")).AsString();
        return int(mrCancel);
    });
    t.mnuImprimirCodBarras->trigger();
    EXPECT_EQ(rotulos.join(u';'), QStringLiteral("0001x3;0002x12"));
}

// The packing-slip submenu prints the row's note by the slip chosen; an
// inbound note is offered only the ink-jet slip, in its own layout.
TEST_F(TAcoesConNotasTest, PackingSlipsFollowTheDirection) {
    QList<std::pair<int, int>> impressos;
    TfrmCustomVisNotas::ImprimirRomaneioNota = [&](int Nota, int Layout) { impressos.append({Nota, Layout}); };
    auto restaurar = qScopeGuard([] { TfrmCustomVisNotas::ImprimirRomaneioNota = nullptr; });
    TTela& t = NaNota(1);
    const auto visiveis = [&t] {
        QStringList r;
        for (QAction* a : t.mnuImprimirRomaneio->actions())
            if (a->isVisible()) r << QString::number(a->data().toInt());
        return r.join(u',');
    };
    t.cboTipo->setCurrentIndex(1);
    EXPECT_EQ(visiveis(), QStringLiteral("0,3,1,4,5"));
    t.mnuImprimirRomaneio->actions().at(1)->trigger();
    t.cboTipo->setCurrentIndex(0);
    EXPECT_EQ(visiveis(), QStringLiteral("1"));
    IrPara(3);
    t.mnuImprimirRomaneio->actions().at(2)->trigger();
    ASSERT_EQ(impressos.size(), 2);
    EXPECT_EQ(impressos[0], std::make_pair(1, 3));
    EXPECT_EQ(impressos[1], std::make_pair(3, 2));
}

}  // namespace tst_fmConNotasFiscaisAcoes_impl
