#include "repAcompProdutoEmRMA.h"

#include "uRelatoriosTelas.h"

#include <QRCtrls.h>
#include <SysUtils.h>
#include <uUtilidadesImpressao.h>

using uRelatoriosTelas::Coluna;

namespace repAcompProdutoEmRMA_impl {

// "---" for no date, as the conclusion of an open RMA prints.
QString DataOuTraco(const TField& Campo) {
    if (Campo.IsNull() || Campo.AsDateTime().Value() < 1) return QStringLiteral("---");
    return FormatDateTime(QStringLiteral("dd/mm/yyyy"), Campo.AsDateTime());
}

}  // namespace repAcompProdutoEmRMA_impl

using namespace repAcompProdutoEmRMA_impl;

TqrAcompProdutoEmRMA::TqrAcompProdutoEmRMA() {
    SetTitulo(QStringLiteral("ACOMPANHAMENTO DO ANDAMENTO DOS PRODUTOS EM RMA"));
    UsarTransacaoRO(qryDados);
    Page.Orientation = poLandscape;
    AjustarLargura();
    const auto campo = [this](const char* Nome) -> TField& { return qryDados.FieldByName(QLatin1String(Nome)); };
    const auto texto = [campo](const char* Nome) { return [campo, Nome] { return campo(Nome).AsString(); }; };

    TQRBand* cabecalho = AddBand(rbColumnHeader, 56, QStringLiteral("qrbColumnHeader"));
    qrlFiltros = cabecalho->AddLabel(QString(), 0, 0, 1050);
    qrlFiltros->Font = FonteRelatorio(10);
    qrlPeriodo = cabecalho->AddLabel(QString(), 0, 16, 600);
    qrlPeriodo->Font = FonteRelatorio(10);
    uRelatoriosTelas::Titulos(*cabecalho, 36,
                              {{"Código", 20, 80}, {"Descrição", 100, 260}, {"Und", 365, 35}, {"Referência", 405, 100},
                               {"No. Série", 510, 120}, {"No. RMA", 635, 90}, {"DH Abert.", 730, 85},
                               {"DH Concl.", 820, 85}, {"Dias", 910, 45}});

    TQRBand* rodapeFinalidade = AddBand(rbGroupFooter, 18, QStringLiteral("qrbRodapeFinalidade"));
    TQRGroup* finalidade =
        AddGroup(QStringLiteral("qrgFinalidade"), [campo] { return campo("FINALIDADE").Value(); }, rodapeFinalidade);
    TQRBand* rodapeStatus = AddBand(rbGroupFooter, 18, QStringLiteral("qrbRodapeStatus"));
    TQRGroup* status = AddGroup(QStringLiteral("qrgStatus"), [campo] { return campo("STATUS").Value(); }, rodapeStatus);
    TQRBand* rodapeCliente = AddBand(rbGroupFooter, 18, QStringLiteral("qrbRodapeCliente"));
    TQRGroup* cliente =
        AddGroup(QStringLiteral("qrgCliente"), [campo] { return campo("COD_CLIENTE").Value(); }, rodapeCliente);
    for (TQRGroup* g : {finalidade, status, cliente}) g->Header->Height = 18;
    Coluna(nullptr, *finalidade->Header, QString(), 0, 400, texto("DESCR_FINALIDADE"), Qt::AlignLeft, true);
    Coluna(nullptr, *status->Header, QString(), 10, 400, texto("DESCR_STATUS"), Qt::AlignLeft, true);
    Coluna(nullptr, *cliente->Header, QString(), 20, 700, [campo] {
        return QStringLiteral("Cliente: %1-%2 (%3)").arg(campo("COD_CLIENTE").AsInteger(), 6, 10, QLatin1Char('0'))
            .arg(campo("NOME_CLIENTE").AsString(), campo("CPF_CNPJ_CLIENTE").AsString().trimmed());
    }, Qt::AlignLeft, true);
    finalidade->Header->AfterPrint = [this](TQRBand&, bool I) { if (I) FFinalidade = 0; };
    status->Header->AfterPrint = [this](TQRBand&, bool I) { if (I) FStatus = 0; };
    cliente->Header->AfterPrint = [this](TQRBand&, bool I) { if (I) FCliente = 0; };

    TQRBand* detalhe = AddBand(rbDetail, 17, QStringLiteral("qrbDetail"));
    Coluna(nullptr, *detalhe, QString(), 20, 80, texto("ACODPRODUTO"));
    Coluna(nullptr, *detalhe, QString(), 100, 260, texto("DESCR_PRODUTO"));
    Coluna(nullptr, *detalhe, QString(), 365, 35, texto("AUNIDADE"));
    Coluna(nullptr, *detalhe, QString(), 405, 100, texto("AREFERENCIA"));
    Coluna(nullptr, *detalhe, QString(), 510, 120, texto("NUM_SERIE"));
    Coluna(nullptr, *detalhe, QString(), 635, 90, [campo] {
        return QStringLiteral("%1").arg(campo("NUMERO_RMA").AsInteger(), 10, 10, QLatin1Char('0'));
    });
    Coluna(nullptr, *detalhe, QString(), 730, 85, [campo] { return DataOuTraco(campo("DH_ABERTURA")); });
    Coluna(nullptr, *detalhe, QString(), 820, 85, [campo] { return DataOuTraco(campo("DH_CONCLUSAO")); });
    Coluna(nullptr, *detalhe, QString(), 910, 45, [campo] { return QString::number(campo("DIAS").AsInteger()); },
           Qt::AlignRight);
    detalhe->AfterPrint = [this](TQRBand&, bool I) {
        if (!I) return;
        ++FTotal;
        ++FFinalidade;
        ++FStatus;
        ++FCliente;
    };
    qrbDetalhes = detalhe->ChildBand();
    qrbDetalhes->Height = 17;
    Coluna(nullptr, *qrbDetalhes, QString(), 100, 900, [campo] {
        return QStringLiteral("No. RMA Fabricante: %1   Motivo: %2   Chave de Acesso: %3")
            .arg(campo("NUM_RMA_FABRICANTE").AsString(), campo("MOTIVO").AsString(), campo("CHAVE_ACESSO_VENDA").AsString());
    });

    const auto contagem = [](TQRBand& Banda, const QString& Rotulo, int* Contador) {
        Coluna(nullptr, Banda, QString(), 600, 300, [Rotulo] { return Rotulo; }, Qt::AlignRight, true);
        Coluna(nullptr, Banda, QString(), 905, 50, [Contador] { return QString::number(*Contador); }, Qt::AlignRight, true);
    };
    contagem(*rodapeCliente, QStringLiteral("Quantidade (Cliente):"), &FCliente);
    contagem(*rodapeStatus, QStringLiteral("Quantidade (Status):"), &FStatus);
    contagem(*rodapeFinalidade, QStringLiteral("Quantidade (Finalidade):"), &FFinalidade);
    TQRBand* resumo = AddBand(rbSummary, 22, QStringLiteral("qrbSummary"));
    contagem(*resumo, QStringLiteral("Quantidade (Total):"), &FTotal);
}

void TqrAcompProdutoEmRMA::Definir(const uRelatoriosDevolucoes::TFiltrosAcompanhamento& Filtros,
                                   const QString& StatusTexto, bool ExibirDetalhes) {
    FFiltros = Filtros;
    FStatusTexto = StatusTexto;
    qrbDetalhes->Enabled = ExibirDetalhes;
    uRelatoriosTelas::Vincular(qryDados, qryDados.SQL(), qryDados.Params(),
                               uRelatoriosDevolucoes::AcompanhamentoRMA(Filtros));
}

void TqrAcompProdutoEmRMA::qrGenericoBeforePrint(bool& PrintReport) {
    FTotal = FFinalidade = FStatus = FCliente = 0;
    TqrGenHeader::qrGenericoBeforePrint(PrintReport);
    QStringList f = {FFiltros.TipoData == 1 ? QString::fromUtf8("Filtros: Tipo de Data: Conclusão")
                                            : QStringLiteral("Filtros: Tipo de Data: Abertura")};
    if (!FFiltros.Finalidade.isEmpty())
        f << QStringLiteral("Finalidade: %1.%2")
                 .arg(FFiltros.Finalidade, FFiltros.Finalidade == QLatin1String("1")   ? QStringLiteral("Troca")
                                           : FFiltros.Finalidade == QLatin1String("2") ? QStringLiteral("Conserto")
                                                                                        : QString::fromUtf8("Devolução"));
    const bool linha = qryDados.Active() && !qryDados.IsEmpty();
    if (FFiltros.Cliente > 0)
        f << QStringLiteral(" Cliente: %1-%2").arg(FFiltros.Cliente, 6, 10, QLatin1Char('0'))
                 .arg(linha ? qryDados.FieldByName(QStringLiteral("NOME_CLIENTE")).AsString() : QString());
    if (FFiltros.Fornecedor > 0)
        f << QStringLiteral(" Fornecedor: %1-%2").arg(FFiltros.Fornecedor, 6, 10, QLatin1Char('0'))
                 .arg(linha ? qryDados.FieldByName(QStringLiteral("NOME_FORNECEDOR")).AsString() : QString());
    if (FFiltros.Motivo > 0)
        f << QStringLiteral(" Motivo: %1").arg(linha ? qryDados.FieldByName(QStringLiteral("MOTIVO")).AsString()
                                                     : QString::number(FFiltros.Motivo));
    if (!FFiltros.Produto.isEmpty())
        f << QStringLiteral(" Produto: %1-%2").arg(FFiltros.Produto,
                                                   linha ? qryDados.FieldByName(QStringLiteral("DESCR_PRODUTO")).AsString()
                                                         : QString());
    if (!FStatusTexto.isEmpty()) f << QStringLiteral(" Status: %1").arg(FStatusTexto);
    qrlFiltros->Caption = f.join(u',');
    qrlPeriodo->Caption = QString::fromUtf8("Período de %1 a %2")
                              .arg(FormatDateTime(QStringLiteral("dd/mm/yyyy"), FFiltros.Inicio),
                                   FormatDateTime(QStringLiteral("dd/mm/yyyy"), FFiltros.Fim));
}

void TqrAcompProdutoEmRMA::Imprimir(const uRelatoriosDevolucoes::TFiltrosAcompanhamento& Filtros,
                                    const QString& StatusTexto, bool ExibirDetalhes) {
    TqrAcompProdutoEmRMA rel;
    rel.Definir(Filtros, StatusTexto, ExibirDetalhes);
    ExibirRelatorio(rel);
}
