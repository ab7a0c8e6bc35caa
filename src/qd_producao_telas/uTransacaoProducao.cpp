#include "uTransacaoProducao.h"

#include <CustomEdit.h>
#include <SysUtils.h>
#include <dmOrdemProducao.h>
#include <uAppCoreExcecoes.h>
#include <uComandoProducao.h>
#include <uGravacaoNaSessao.h>

#include <QHeaderView>
#include <QLocale>
#include <QTableWidget>

#include <cmath>

void ExecutarNaTransacao(const std::function<void(TDBContext)>& Acao) {
    IConnectionSessionPtr sessao = Connection->NovaSessao();
    GravarEmTransacao(*sessao, [&] {
        Acao(sessao->Contexto());
    });
}

void PrepararGrade(QTableWidget& Grade, const QList<std::pair<QString, int>>& Colunas) {
    Grade.setColumnCount(int(Colunas.size()));
    QStringList titulos;
    for (const auto& [titulo, largura] : Colunas) titulos << titulo;
    Grade.setHorizontalHeaderLabels(titulos);
    for (int i = 0; i < Colunas.size(); ++i) Grade.setColumnWidth(i, Colunas[i].second);
    Grade.verticalHeader()->setVisible(false);
    Grade.verticalHeader()->setDefaultSectionSize(22);
    Grade.setSelectionBehavior(QAbstractItemView::SelectRows);
    Grade.setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grade.horizontalHeader()->setStretchLastSection(true);
}

void Celula(QTableWidget& Grade, int Linha, int Coluna, const QString& Texto, bool Numero) {
    auto* item = new QTableWidgetItem(Texto);
    if (Numero) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Grade.setItem(Linha, Coluna, item);
}

namespace {
bool LerNumero(const QString& Texto, double& Valor) {
    static const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    const QString t = Texto.trimmed();
    bool ok = false;
    Valor = brasil.toDouble(t, &ok);
    if (!ok) Valor = t.toDouble(&ok);
    return ok && std::isfinite(Valor);
}
}  // namespace

double NumeroDigitado(const QString& Texto, const QString& Campo) {
    if (Texto.trimmed().isEmpty()) return 0;
    double v = 0;
    if (!LerNumero(Texto, v))
        throw uAppCore::EValidationError(
            QStringLiteral("%1: \"%2\" não é um número válido").arg(Campo, Texto.trimmed()));
    return v;
}

QString TextoQuantidade(double Valor) {
    QString t = QLocale(QLocale::Portuguese, QLocale::Brazil).toString(Valor, 'f', 4);
    while (t.contains(u',') && (t.endsWith(u'0') || t.endsWith(u','))) {
        const bool virgula = t.endsWith(u',');
        t.chop(1);
        if (virgula) break;
    }
    return t;
}

TztEdit* CaixaLeitura(QWidget* Pai, const char* Nome) {
    auto* e = new TztEdit(Pai, QLatin1String(Nome));
    e->SetReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setStyleSheet(QStringLiteral("background: rgb(230, 230, 230);"));
    return e;
}

void MostrarProdutoDaOrdem(const QString& CodOrdem, TztEdit& CodProduto, TztEdit& DescProduto) {
    TOrdemProducao ordem;
    QString descricao;
    if (ordem.FindByCodOrdem(CodOrdem))
        DescricaoProdutoProducao(TDBContext::Compartilhado(), ordem.Dados().CodProduto, descricao);
    CodProduto.SetText(ordem.Dados().CodProduto);
    DescProduto.SetText(descricao);
}

QString TextoDataHora(const QVariant& Valor, const QString& Vazio, bool Segundos) {
    if (!Valor.isValid()) return Vazio;
    return FormatDateTime(Segundos ? QStringLiteral("dd/mm/yyyy hh:nn:ss") : QStringLiteral("dd/mm/yyyy hh:nn"),
                          TDateTime(Valor.toDouble()));
}
