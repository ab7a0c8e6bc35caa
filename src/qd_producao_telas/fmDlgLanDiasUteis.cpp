#include "fmDlgLanDiasUteis.h"

#include "uTransacaoProducao.h"

#include <DateUtils.h>
#include <Guard.h>
#include <SysUtils.h>
#include <dmDiasUteis.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <uAppCoreExcecoes.h>
#include <uComandoProducao.h>
#include <ztDialogs.h>

#include <QDate>
#include <QHBoxLayout>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TfrmDlgLanDiasUteis::TfrmDlgLanDiasUteis(QWidget* Owner) : TfrmCustomMDI(Owner) {
    setObjectName(QStringLiteral("frmDlgLanDiasUteis"));
    SetCaption(QStringLiteral("Dias Úteis"));
    SetClientSize(380, 420);
    auto* corpo = new QVBoxLayout(this);
    auto* gravar = new QPushButton(QStringLiteral("Gravar"), this);
    gravar->setObjectName(QStringLiteral("btnGravar"));
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(gravar);
    botoes->addStretch(1);
    corpo->addLayout(botoes);
    grdMeses = new QTableWidget(this);
    grdMeses->setObjectName(QStringLiteral("grdMeses"));
    PrepararGrade(*grdMeses, {{QStringLiteral("Ano"), 60}, {QStringLiteral("Mês"), 140}, {QStringLiteral("Dias Úteis"), 90}});
    grdMeses->setEditTriggers(QAbstractItemView::AllEditTriggers);
    corpo->addWidget(grdMeses, 1);
    Ligar(gravar, &QPushButton::clicked, this, &TfrmDlgLanDiasUteis::btnGravarClick);
    Ano = YearOf(Now());
    Guard([this] { Carregar(); });
}

void TfrmDlgLanDiasUteis::Carregar() {
    // A year opened for the first time gets its twelve months.
    TComandoProducao c(TDBContext::Compartilhado(), QStringLiteral("select count(*) n from tab_ano_mes where ano = :ano"));
    if (c.Param("ano", Ano).Executar().Inteiro("n") == 0) {
        try {
            ExecutarNaTransacao([this](TDBContext Ctx) { TDiasUteis::GerarMeses(Ctx, Ano); });
        } catch (const Exception& E) {
            throw uAppCore::EValidationError(QStringLiteral("Não foi possível gerar todos os meses\n") + E.Message());
        }
    }
    TComandoProducao q(TDBContext::Compartilhado(),
                       QStringLiteral("select mes, dias_uteis_mes from tab_ano_mes where ano = :ano order by mes"));
    q.Param("ano", Ano).Executar();
    grdMeses->setRowCount(0);
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    for (int i = 0; !q.Eof(); q.Next(), ++i) {
        grdMeses->setRowCount(i + 1);
        Celula(*grdMeses, i, 0, QString::number(Ano));
        auto* mes = new QTableWidgetItem(br.standaloneMonthName(q.Inteiro("mes")));
        mes->setData(Qt::UserRole, q.Inteiro("mes"));
        grdMeses->setItem(i, 1, mes);
        Celula(*grdMeses, i, 2, QString::number(q.Inteiro("dias_uteis_mes")), true);
        // What was read, so that "Gravar" writes only the months typed over
        // and finds those another station saved meanwhile.
        grdMeses->item(i, 2)->setData(Qt::UserRole, q.Inteiro("dias_uteis_mes"));
        for (int c2 : {0, 1}) grdMeses->item(i, c2)->setFlags(grdMeses->item(i, c2)->flags() & ~Qt::ItemIsEditable);
    }
}

void TfrmDlgLanDiasUteis::btnGravarClick() {
    ExigirDireito(QStringLiteral("DIAS_UTEIS"), &TPermissoes::PodeAlterar);
    struct TMes {
        int Linha, Mes, Lido, Dias;
        QString Nome;
    };
    QList<TMes> alterados;
    for (int i = 0; i < grdMeses->rowCount(); ++i) {
        const int mes = grdMeses->item(i, 1)->data(Qt::UserRole).toInt();
        const QString texto = grdMeses->item(i, 2)->text().trimmed();
        bool ok = true;
        const int n = texto.isEmpty() ? 0 : texto.toInt(&ok);
        if (!ok) throw uAppCore::EValidationError(QStringLiteral("Quantidade de dias não permitida para este mês"));
        TDiasUteis::ValidarDiasMes(Ano, mes, n);
        const int lido = grdMeses->item(i, 2)->data(Qt::UserRole).toInt();
        if (n != lido) alterados.append({i, mes, lido, n, grdMeses->item(i, 1)->text()});
    }
    // Months left as read are not written: a month another station saved
    // meanwhile keeps its value unless it was typed over here too, and then
    // the save is refused whole, the edits staying on the grid.
    struct TMesAlheio {
        QString Nome;
    };
    try {
        ExecutarNaTransacao([&](TDBContext Ctx) {
            for (const TMes& m : alterados)
                if (!TDiasUteis::GravarDiasUteisLidos(Ctx, Ano, m.Mes, m.Lido, m.Dias)) throw TMesAlheio{m.Nome};
        });
    } catch (const TMesAlheio& M) {
        throw uAppCore::EValidationError(
            QStringLiteral("Não foi possível atualizar\nOs dias úteis de %1 foram alterados em outra estação depois "
                           "que esta tela os leu. Feche e abra a tela para ver o valor gravado.")
                .arg(M.Nome));
    } catch (const Exception& E) {
        throw uAppCore::EValidationError(QStringLiteral("Não foi possível atualizar\n") + E.Message());
    }
    for (const TMes& m : alterados) grdMeses->item(m.Linha, 2)->setData(Qt::UserRole, m.Dias);
    MostrarInformacao(QStringLiteral("Atualização concluída com sucesso."));
}
