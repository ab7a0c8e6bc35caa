// The management reports opened from their hub actions on the demo
// database: each dialog takes the last twelve months, Ok runs its report
// once, and the previewed PDF (or the text viewer's text) is kept for the
// test to read; QD_FOTOS keeps a picture of the dialog and of page one.
#pragma once

#include "EstacaoDemo.h"

#include <DateUtils.h>
#include <Math.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <QuickRpt.h>
#include <SysUtils.h>
#include <dm1_ger.h>
#include <dmMainFormController.h>
#include <dmUsuarios.h>
#include <frPeriodo.h>

#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

class TRelatoriosDemoTest : public TEstacaoDemo {
protected:
    TRelatoriosDemoTest() {
        FDm = std::make_unique<Tdm1>();
        UsuarioLogado->FindByKey(0);
        MainFormController->LerNovidade = [](const QString&) { return false; };
        MainFormController->AplicarPermissoes(*UsuarioLogado);
        QRSetPreviewInterface([this](TQuickRep& R, bool) {
            const QString pdf = Pasta.Arquivo(QStringLiteral("relatorio.pdf"));
            const TQRPreparedReport p = R.Prepare();
            p.ExportToPdf(pdf);
            if (const QString fotos = qEnvironmentVariable("QD_FOTOS"); !fotos.isEmpty()) {
                p.ExportToPng(QDir(fotos).filePath(FNome + QStringLiteral(".png")), 0, 96);
                // The totals and charts of a longer report are on its last page.
                if (p.PageCount() > 1)
                    p.ExportToPng(QDir(fotos).filePath(FNome + QStringLiteral("_ultima.png")), p.PageCount() - 1, 96);
            }
            Textos << QdTeste::TextoDoPdf(pdf);
        });
        // The demo dates a year of sales and titles back from the day it was
        // made: the period is that year.
        Fim = ToQDate(DiaDoBanco());
        Inicio = Fim.addYears(-1).addDays(1);
    }
    // One money figure of a company over the period (:i, :f and :empresa
    // bound, the last day whole), as the reports print money.
    QString SomaDoPeriodo(const QString& Sql, const QString& Empresa, fb::ParamValues Mais = {}) {
        Mais.Set(QStringLiteral("i"), QDateTime(Inicio, QTime(0, 0)));
        Mais.Set(QStringLiteral("f"), QDateTime(Fim, QTime(23, 59, 59, 999)));
        Mais.Set(QStringLiteral("empresa"), Empresa);
        const QList<fb::Row> r = Consultar(Sql, Mais);
        return FormatCurr(QStringLiteral("###,###,##0.00"), Currency(r.value(0).value(0).toDouble()));
    }
    // A plain query of sales (its type joined as t, the note as n) as the
    // sales reports read them: a note going out without type under a sale
    // CFOP is a sale too.
    static QString ComoVenda(QString Sql) {
        Sql.replace(QRegularExpression(QStringLiteral("(?<!left) join tipos_nota t on")),
                    QStringLiteral(" left join tipos_nota t on"));
        Sql.replace(QStringLiteral("t.atipo = '01'"), QStringLiteral("(t.atipo = '01' or t.id is null and n.tipo = 'S' and replace(n.cfop, '.', '') in ('5101','5102','5405','6102','6108'))"));
        return Sql;
    }
    // The movement of the company's ledger accounts of some reference codes
    // over the period, in the nature of an expense: debits less credits.
    static QString MovimentoNoRazao(const char* Ciccs) {
        return QStringLiteral(
                   "select cast(coalesce(sum(iif(d.codigo_cicc in (%1), l.valor, 0) - iif(c.codigo_cicc in (%1), "
                   "l.valor, 0)), 0) as double precision) from contas_contabeis_lanc l join contas_contabeis_trans t "
                   "on (t.row_id = l.transacao_id) left join contas_contabeis d on (d.row_id = l.conta_deb_id) "
                   "left join contas_contabeis c on (c.row_id = l.conta_cred_id) where l.codempresa = "
                   "cast(:empresa as integer) and t.dt_ocorrencia between :i and :f")
            .arg(QLatin1String(Ciccs));
    }
    ~TRelatoriosDemoTest() override {
        QRSetPreviewInterface(nullptr);
        FDm.reset();
    }
    // Runs the action; its dialog takes the period, then Preparar, then Ok
    // once. A text report comes up in the viewer, whose text is kept as the
    // PDF's would be.
    void Rodar(const char* Acao, const QString& Nome, const std::function<void(TForm&)>& Preparar, bool Visor) {
        FNome = Nome;
        const int antes = FModal.Executados();
        FModal.Esperar([&](TForm& f) {
            auto* periodo = f.findChild<TfmePeriodo*>(QStringLiteral("fmePeriodo1"));
            EXPECT_NE(periodo, nullptr);
            periodo->SetDataInicial(QVariant::fromValue(TDateTime(EncodeDate(Word(Inicio.year()), Word(Inicio.month()),
                                                                              Word(Inicio.day())))));
            periodo->SetDataFinal(QVariant::fromValue(
                TDateTime(EncodeDate(Word(Fim.year()), Word(Fim.month()), Word(Fim.day())))));
            if (Preparar) Preparar(f);
            FotografarWidget(f, QStringLiteral("hub_") + Nome);
            f.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
            return int(mrCancel);
        });
        if (Visor)
            FModal.Esperar([&](TForm& f) {
                auto* memo = f.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
                EXPECT_NE(memo, nullptr);
                if (memo) Textos << memo->toPlainText();
                FotografarWidget(f, QStringLiteral("hub_") + Nome + QStringLiteral("_texto"));
                return int(mrOk);
            });
        ASSERT_TRUE(MainFormController->Acao(QString::fromLatin1(Acao))->Execute());
        EXPECT_EQ(FModal.Executados() - antes, Visor ? 2 : 1);
    }
    // One money figure a plain query gives over the period (:i from the start
    // of its first day, :f to the end of its last) as the reports print it.
    QString Valor(const QString& Sql) {
        const QList<fb::Row> r = Consultar(Sql, {{QStringLiteral("i"), QDateTime(Inicio, QTime(0, 0))},
                                                 {QStringLiteral("f"), QDateTime(Fim, QTime(23, 59, 59, 999))}});
        return FormatCurr(QStringLiteral("###,###,##0.00"), Currency(r.value(0).value(0).toDouble()));
    }

    struct TTotal {
        QString Onde;  // a pattern with %1 for the figure
        QString Sql;   // one value over the period :i .. :f
    };
    struct TCasoHub {
        const char* Acao;
        const char* Nome;
        std::function<void(TForm&)> Preparar;
        bool Visor;  // a text report shown in the viewer rather than a PDF
        std::vector<TTotal> Totais;
        const char* Mostra;  // a line the report must print
    };
    // Runs the case's action; every figure a plain query gives shows in the
    // printed text where the pattern puts it, the first never zero, so a
    // report that lost its rows cannot pass.
    void Conferir(const TCasoHub& c) {
        SCOPED_TRACE(c.Acao);
        Textos.clear();
        Rodar(c.Acao, QString::fromLatin1(c.Nome), c.Preparar, c.Visor);
        ASSERT_EQ(Textos.size(), 1);
        const QString& texto = Textos[0];
        EXPECT_TRUE(texto.contains(QString::fromLatin1(c.Mostra))) << texto.toStdString();
        for (const TTotal& t : c.Totais) {
            const QString valor = Valor(t.Sql);
            if (&t == &c.Totais.front()) {
                EXPECT_NE(valor, QStringLiteral("0,00")) << t.Sql.toStdString();
            }
            EXPECT_TRUE(texto.contains(QRegularExpression(t.Onde.arg(QRegularExpression::escape(valor)))))
                << t.Onde.arg(valor).toStdString() << '\n' << texto.toStdString();
        }
    }

    std::unique_ptr<Tdm1> FDm;
    QdTeste::TModalRoteirizado FModal;
    QStringList Textos;
    QDate Inicio, Fim;
    QString FNome;
};

