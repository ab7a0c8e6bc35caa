// The fixture of the production screens: the production rules' database
// (two raw materials, a finished product, a line, the five situations),
// scripted boxes and modal forms, the current folder in a temporary one,
// and the previews caught as PDF text.
#pragma once

#include "../../qd_producao/tests_sem_tela/BancoProducao.h"

#include <QdFotos.h>
#include <QdTelas.h>
#include <QuickRpt.h>
#include <dmRequisicoesProducao.h>
#include <uMovimentosOrdemProducao.h>

#include <QDir>
#include <QProcess>

class TTelasProducao : public TBancoProducao {
protected:
    TTelasProducao() : FPastaAnterior(QDir::currentPath()) {
        QDir::setCurrent(FPastaCorrente.Caminho());
        QRSetPreviewInterface([this](TQuickRep& R, bool) { Previstos << TextoDoPdf(R); });
    }
    ~TTelasProducao() override {
        QRSetPreviewInterface(nullptr);
        QDir::setCurrent(FPastaAnterior);
    }
    QString TextoDoPdf(TQuickRep& Relatorio) {
        const QString pdf = FPastaCorrente.Arquivo(QStringLiteral("relatorio%1.pdf").arg(Previstos.size()));
        Relatorio.ExportToPdf(pdf);
        if (const QString fotos = qEnvironmentVariable("QD_FOTOS"); !fotos.isEmpty())
            QFile::copy(pdf, fotos + QStringLiteral("/relatorio_producao_%1.pdf").arg(Previstos.size()));
        QProcess texto;
        texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        texto.waitForFinished(60000);
        return QString::fromUtf8(texto.readAllStandardOutput());
    }
    // A launched order whose requisition was served as asked, committed.
    TResultadoLancamento LancadaEAtendida(int Quantidade = 10) {
        const TResultadoLancamento r = Lancar(Quantidade);
        TRequisicoesProducao::Atender(Sessao->Contexto(), r.RequisicaoId, {});
        Gravar();
        return r;
    }

    QStringList Previstos;
    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TModalRoteirizado Modal;

private:
    QdTeste::TPastaTemporaria FPastaCorrente;
    QString FPastaAnterior;
};
