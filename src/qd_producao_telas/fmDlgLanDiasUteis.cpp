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
    if (c.Param("ano", Ano).Executar().Inteiro("n") == 0)
        ExecutarNaTransacao([this](TDBContext Ctx) { TDiasUteis::GerarMeses(Ctx, Ano); });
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
        for (int c2 : {0, 1}) grdMeses->item(i, c2)->setFlags(grdMeses->item(i, c2)->flags() & ~Qt::ItemIsEditable);
    }
}

void TfrmDlgLanDiasUteis::btnGravarClick() {
    ExigirDireito(QStringLiteral("DIAS_UTEIS"), &TPermissoes::PodeAlterar);
    QList<std::pair<int, int>> dias;
    for (int i = 0; i < grdMeses->rowCount(); ++i) {
        const int mes = grdMeses->item(i, 1)->data(Qt::UserRole).toInt();
        const QString texto = grdMeses->item(i, 2)->text().trimmed();
        bool ok = true;
        const int n = texto.isEmpty() ? 0 : texto.toInt(&ok);
        if (!ok) throw uAppCore::EValidationError(QStringLiteral("Quantidade de dias não permitida para este mês"));
        TDiasUteis::ValidarDiasMes(Ano, mes, n);
        dias.append({mes, n});
    }
    ExecutarNaTransacao([&](TDBContext Ctx) {
        for (const auto& [mes, n] : dias) TDiasUteis::GravarDiasUteis(Ctx, Ano, mes, n);
    });
    MostrarInformacao(QStringLiteral("Atualização concluída com sucesso."));
}
