// The start the benches of a screen make alike: an application on the
// offscreen platform (unless QT_QPA_PLATFORM names another) in Brazilian
// formats, the bench's arguments, and a copy of the template database in a
// temporary folder, filled by the bench, with that folder current (the
// grids' layout files) and a station on the copy (EstacaoBench.h). Undone in
// reverse order when it goes; the bench's screens go before it.
#pragma once

#include "ClienteFirebird.h"
#include "Comparacao.h"
#include "EstacaoBench.h"

#include <SysUtils.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QStringList>
#include <QTableView>
#include <QWindow>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

namespace BancadaTela {

// What each first-rows paint of the references' table took, the paint
// alone, as the screen's grid's are kept (PesquisaTela::Pinturas).
inline std::vector<double>& PinturasReferencia() {
    static std::vector<double> pinturas;
    return pinturas;
}

}  // namespace BancadaTela

class TBancadaTela {
public:
    TBancadaTela(int& argc, char** argv) : FApp(argc, argv), FArgs(QApplication::arguments()) {
        FormatSettings = TFormatSettings::Brasil();
        ClienteFirebird::PintarLinhas() = [this](std::vector<QStringList> Linhas) { return Pintar(std::move(Linhas)); };
    }
    ~TBancadaTela() { ClienteFirebird::PintarLinhas() = {}; }
    TBancadaTela(const TBancadaTela&) = delete;
    TBancadaTela& operator=(const TBancadaTela&) = delete;

    const QStringList& Args() const { return FArgs; }
    int Argumento(const char* Nome, int Padrao) const { return int(Comparacao::Argumento(FArgs, Nome, Padrao)); }
    // --prefix in upper case, or Padrao.
    QString Prefixo(const char* Padrao) const {
        const qsizetype i = FArgs.indexOf(QStringLiteral("--prefix"));
        return i >= 0 && i + 1 < FArgs.size() ? FArgs[i + 1].toUpper() : QString::fromLatin1(Padrao);
    }

    // The copy named Arquivo, Povoar(Banco) run on it, the folder made
    // current and the station opened; false when the template cannot be
    // copied.
    template <class TPovoar>
    bool Preparar(const char* Arquivo, TPovoar Povoar) {
        FBanco = FPasta.filePath(QLatin1String(Arquivo));
        if (!ClienteFirebird::CopiarModelo(QStringLiteral(QD_TEMPLATE_DB), FBanco)) return false;
        Povoar(FBanco);
        QDir::setCurrent(FPasta.path());
        FEstacao = std::make_unique<TEstacaoBench>(FPasta.path(), FBanco);
        FAnexo = std::make_unique<ClienteFirebird::TAnexo>(FBanco);
        return true;
    }
    const QString& Banco() const { return FBanco; }
    // The references' attachment to the copy, opened once after the station,
    // warm for every round as the screen's connection is.
    Firebird::IAttachment* Anexo() const { return FAnexo->get(); }

private:
    // The plainest model over the rows a reference fetched: their cells as
    // the display text, nothing else. It keeps the last round's rows, so the
    // view keeps its scroll bars and layout from one round to the next as
    // the screen's grid does, instead of going empty and back.
    class TModeloLinhas : public QAbstractTableModel {
    public:
        void Definir(std::vector<QStringList> Linhas) {
            beginResetModel();
            FLinhas = std::move(Linhas);
            endResetModel();
        }
        int rowCount(const QModelIndex& Pai = {}) const override { return Pai.isValid() ? 0 : int(FLinhas.size()); }
        int columnCount(const QModelIndex& Pai = {}) const override {
            return Pai.isValid() || FLinhas.empty() ? 0 : int(FLinhas.front().size());
        }
        QVariant data(const QModelIndex& I, int Papel) const override {
            if (Papel != Qt::DisplayRole) return {};
            return FLinhas[size_t(I.row())].value(I.column());
        }

    private:
        std::vector<QStringList> FLinhas;
    };

    // The first-rows references' paint: a plain QTableView at the screens'
    // working size shown the rows' cells, painted at once; the seconds of
    // the paint. The view is made, shown and exposed once, at the first call
    // (the warm-up before the rounds), as the screen is shown before its
    // rounds: until its window is exposed a repaint paints nothing, and its
    // first expose paints it whole, so a view shown in the rounds gave a
    // paint of nothing some rounds and two paints others.
    double Pintar(std::vector<QStringList> Linhas) {
        if (!FTabela) {
            FModelo = std::make_unique<TModeloLinhas>();
            FTabela = std::make_unique<QTableView>();
            FTabela->setModel(FModelo.get());
            FTabela->resize(1200, 700);
            FTabela->show();
            QElapsedTimer espera;
            espera.start();
            do ClienteFirebird::Assentar();
            while (!FTabela->windowHandle()->isExposed() && espera.elapsed() < 5000);
        }
        QElapsedTimer t;
        t.start();
        FModelo->Definir(std::move(Linhas));
        FTabela->viewport()->repaint();
        const double segundos = Comparacao::Segundos(t);
        BancadaTela::PinturasReferencia().push_back(segundos);
        return segundos;
    }

    static bool Plataforma() {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        return true;
    }

    bool FPlataforma = Plataforma();  // before the application reads it
    QApplication FApp;
    QStringList FArgs;
    QTemporaryDir FPasta;
    QString FBanco;
    std::unique_ptr<TEstacaoBench> FEstacao;
    std::unique_ptr<ClienteFirebird::TAnexo> FAnexo;
    std::unique_ptr<TModeloLinhas> FModelo;  // the one the table shows
    std::unique_ptr<QTableView> FTabela;  // goes before its model
};

namespace BancadaTela {

// One side's round of a search: its time, the digest of its rows sorted and
// how many there were.
struct TResultado {
    double Total = 0;
    QByteArray Resumo;
    int Linhas = 0;
};

inline TResultado Resultado(double Total, QStringList Linhas) {
    Linhas.sort();
    return {Total, Comparacao::Resumo(Linhas.join(u'\n').toLatin1()), int(Linhas.size())};
}

// Comparacao::Comparar of two sides whose rounds answer their time (Total)
// and digest (Resumo), as TResultado does.
template <class TA, class TB>
bool Comparar(const char* Titulo, const char* NomeA, TA A, const char* NomeB, TB B, int Rodadas, const char* Alvo) {
    const auto rodada = [](const auto& R) { return Comparacao::TRodada{R.Total, R.Resumo}; };
    return Comparacao::Comparar(Titulo, {NomeA, [&] { return rodada(A()); }}, {NomeB, [&] { return rodada(B()); }},
                                Rodadas, Alvo);
}

// A round of a search dialog or of the cursor it is set against: the whole
// search, the time until its first rows were there, the digest of its rows,
// and the statement the dialog ran (for the cursor).
struct TResultadoDialogo {
    double Total = 0, PrimeirasLinhas = 0;
    QByteArray Resumo;
    QString Sql;
};

// The dialog shown and searched for Prefixo in field Campo, timed until its
// grid has painted the first rows: the dataset holds every row before the
// grid shows one, so that is the whole search too. False when it found
// nothing.
template <class TDialogo>
bool PesquisarNoDialogo(TDialogo& Dialogo, int Campo, const QString& Prefixo, TResultadoDialogo& R) {
    Dialogo.show();
    QApplication::processEvents();
    Dialogo.cboCampo->setCurrentIndex(Campo);
    Dialogo.edtWhat->SetText(Prefixo);
    QElapsedTimer t;
    t.start();
    Dialogo.btnPesquisar->Click();
    QApplication::processEvents();  // the grid paints its first rows
    R.PrimeirasLinhas = Comparacao::Segundos(t);
    if (Dialogo.DBGrid1->model()->rowCount() == 0) return false;
    R.Total = R.PrimeirasLinhas;
    return true;
}

// A search dialog's path against the client library's cursor: the whole
// search compared round by round, then how long each side took until its
// first rows were there. Cursor(Anexo) runs on an attachment opened once
// before the rounds, as the dialog's connection is: a fresh one would load
// the tables' metadata inside the cursor's clock.
template <class TDialogo, class TCursor>
bool CompararDialogoCursor(const QString& Banco, TDialogo Dialogo, TCursor Cursor, int Rodadas) {
    ClienteFirebird::TStatus status;
    Firebird::IAttachment* anexo = ClienteFirebird::Anexar(&status, Banco);
    std::vector<double> primeirasDialogo, primeirasCursor;
    const bool ok = Comparar(
        "whole search: the dialog's path against the client library's cursor", "dialog",
        [&] {
            const TResultadoDialogo r = Dialogo();
            primeirasDialogo.push_back(r.PrimeirasLinhas);
            return r;
        },
        "cursor",
        [&] {
            const TResultadoDialogo r = Cursor(anexo);
            primeirasCursor.push_back(r.PrimeirasLinhas);
            return r;
        },
        Rodadas, "target >= 0.5: the dialog within 2x of the cursor");
    std::printf("first rows: dialog on screen %s; cursor's first fetch %s\n",
                qPrintable(Comparacao::Faixa(primeirasDialogo)), qPrintable(Comparacao::Faixa(primeirasCursor)));
    anexo->detach(&status);
    return ok;
}

}  // namespace BancadaTela
