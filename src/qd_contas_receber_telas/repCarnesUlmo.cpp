#include "repCarnesUlmo.h"

#include <Math.h>
#include <Servicos.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <dmConfigImpressoras.h>
#include <uUtilidadesImpressao.h>

#include <QDateTime>
#include <QFileInfo>
#include <QJsonArray>

namespace repCarnesUlmo_impl {

constexpr int LinhasPorPagina = 52;

QString Data(const QJsonObject& Carne, const char* Campo) {
    return QDateTime::fromString(Carne.value(QLatin1String(Campo)).toString(), Qt::ISODateWithMs)
        .toLocalTime()
        .toString(QStringLiteral("dd/MM/yyyy"));
}

// "| %-36.36s | %-36.36s |": the same text in both columns.
QString DuasColunas(const QString& Texto) {
    const QString t = Texto.left(36).leftJustified(36);
    return QStringLiteral("| %1 | %1 |").arg(t);
}

}  // namespace repCarnesUlmo_impl

using namespace repCarnesUlmo_impl;

TqrCarnesUlmo::TqrCarnesUlmo() {
    // Only the lines: no company header, no period, no end mark.
    QRBand1->Enabled = false;
    qrbInfoComplementar->Enabled = false;
    qrbSummary->Enabled = false;
    SetTamanhoFonte(TamanhoNormal);
    SetTamanhoFonteTitulo(TamanhoGrande);
    const auto antes = qrsStringsBand->BeforePrint;
    qrsStringsBand->BeforePrint = [this, antes](TQRBand& Banda, bool& Imprimir) {
        antes(Banda, Imprimir);
        Banda.ForceNewPage = FLinhasNaPagina == LinhasPorPagina;
        if (Banda.ForceNewPage) FLinhasNaPagina = 0;
    };
    const auto depois = qrsStringsBand->AfterPrint;
    qrsStringsBand->AfterPrint = [this, depois](TQRBand& Banda, bool Impressa) {
        depois(Banda, Impressa);
        ++FLinhasNaPagina;
    };
}

QStringList TqrCarnesUlmo::MontarLinhas(const QJsonObject& Dados) {
    const QJsonArray carnes = Dados.value(QStringLiteral("carnes")).toArray();
    const QString separador = QStringLiteral("+--------------------------------------+--------------------------------------+");
    const auto valor = [](double V) {
        return FormatFloat(QStringLiteral("0.00"), V).leftJustified(9);
    };
    QStringList l;
    const int n = int(carnes.size());
    for (int i = 0; i < n; ++i) {
        const QJsonObject c = carnes[i].toObject();
        const QString sacado = QStringLiteral("Sacado : ") + c.value(QStringLiteral("cod_sacado")).toString() +
                               QLatin1Char('-') + c.value(QStringLiteral("nome_sacado")).toString();
        const QString parcela = QStringLiteral("%1/%2").arg(i + 1).arg(n).left(12).rightJustified(12);
        const QString v = valor(c.value(QStringLiteral("valor")).toDouble());
        l << separador.leftJustified(80) << DuasColunas(c.value(QStringLiteral("nome_empresa")).toString()) << separador
          << DuasColunas(sacado) << DuasColunas(QStringLiteral("No Doc.: ") + c.value(QStringLiteral("num_doc")).toString())
          << DuasColunas(QStringLiteral("Emissão: ") + Data(c, "data_emissao"))
          << DuasColunas(QStringLiteral("Vencto.: ") + Data(c, "data_vencto")) << separador
          << QStringLiteral("| Valor      Juros   Multa   Total     | Valor      Juros   Multa      Total  |")
          << QStringLiteral("| %1 +_______+_______=_________ | %1 +_______+_______=_________ |").arg(v)
          << QStringLiteral("| %1 %2 | %3 %2 |")
                 .arg(QStringLiteral("Via Cliente  Parcela  :").leftJustified(23), parcela,
                      QStringLiteral("Via Empresa  Parcela  :").leftJustified(23))
          << separador << QString();
    }
    return l;
}

void TqrCarnesUlmo::GerarLinhas() {
    FLinhasNaPagina = 0;
    SetTamanhoFonte(TamanhoNormal);
    SetTamanhoFonteTitulo(TamanhoGrande);
    qrsStringsBand->Items = MontarLinhas(Dados);
}

void TqrCarnesUlmo::Imprimir(const QJsonObject& Dados, bool Visualizar, const QString& NomeArquivo,
                             bool GerarArquivo) {
    auto rel = std::make_unique<TqrCarnesUlmo>();
    rel->Dados = Dados;
    ConfigurarImpressoraRelatorio(*rel, GetLocalConfig().ImpressoraCarne().GetNomeImpPadrao());
    if (GerarArquivo) {
        SalvarRelatorioPDF(*rel, NomeArquivo);
        if (Visualizar && QFileInfo::exists(NomeArquivo)) TServicos::Shell().Abrir(NomeArquivo);
    } else if (Visualizar) {
        rel->PreviewModal();
    } else {
        rel->Print();
    }
}
