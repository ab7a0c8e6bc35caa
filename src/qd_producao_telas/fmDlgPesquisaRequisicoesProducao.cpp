#include "fmDlgPesquisaRequisicoesProducao.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <uAppCoreExcecoes.h>
#include <uComandoProducao.h>
#include <uPesquisaPedidos.h>

#include <QComboBox>

TfrmDlgPesquisaRequisicoesProducao::TfrmDlgPesquisaRequisicoesProducao(QWidget* Owner) : TfrmDlgPesquisa(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaRequisicoesProducao"));
    SetCaption(QStringLiteral("Pesquisa de Requisições da Produção"));
    SetClientSize(800, 440);
    cboCampo->clear();
    cboCampo->addItems({QStringLiteral("Número"), QStringLiteral("Data lançamento"), QStringLiteral("Data atendimento"),
                        QStringLiteral("Data cancelamento"), QStringLiteral("Solicitante"),
                        QStringLiteral("Atendente"), QStringLiteral("Aprovador"), QStringLiteral("Status"),
                        QStringLiteral("Tipo")});
    DefinirColunas({
        {"ID", "Número", 60},
        {"DH_LANC", "Data/Hora", 125},
        {"DESC_STATUS", "Status", 150},
        {"REQUISITANTE_ID", "Cód. Requisitante", 60},
        {"NOME_REQUISITANTE", "Nome Requisitante", 150},
        {"NOME_ATENDENTE", "Nome Atendente", 150},
        {"DH_ATEND", "Data/Hora Atend.", 125},
    });
}

void TfrmDlgPesquisaRequisicoesProducao::CampoAlterado() {
    switch (cboCampo->currentIndex()) {
    case CampoNumero: AjustarTextoPesquisa(*edtWhat, TTextoPesquisa::Numero, 10); break;
    case CampoLancamento:
    case CampoAtendimento:
    case CampoCancelamento: AjustarTextoPesquisa(*edtWhat, TTextoPesquisa::Data, 10); break;
    default: AjustarTextoPesquisa(*edtWhat, TTextoPesquisa::Livre, 30); break;
    }
}

void TfrmDlgPesquisaRequisicoesProducao::MontarSQL() {
    Query1.Campos = QStringLiteral(
        "r.*, case r.status when 'A' then 'Aguardando Aprovação' when 'P' then 'Aprovada' when 'B' then 'Baixada' "
        "when 'D' then 'Aguardando Atendimento' when 'T' then 'Atendida' when 'N' then 'Não Atendida' when 'C' then "
        "'Cancelada' end desc_status, req.anomeusuario nome_requisitante, atd.anomeusuario nome_atendente, "
        "apv.anomeusuario nome_aprovador");
    Query1.Tabelas = QStringLiteral(
        "pcp_requisicoes r left join usuarios req on (r.requisitante_id = req.acodusuario) left join usuarios atd on "
        "(r.atendente_id = atd.acodusuario) left join usuarios apv on (r.aprovador_id = apv.acodusuario)");
    Query1.Condicoes.Clear();
    DefinirParametro(QStringLiteral("empresa"), EmpresaProducao());
    Query1.Condicoes.Add(QStringLiteral("r.acodempresa = :empresa"));
    const QString texto = edtWhat->Text().trimmed();
    const int campo = cboCampo->currentIndex();
    static const char* const Colunas[] = {"r.id",           "r.dh_lanc",        "r.dh_atend",
                                          "r.dh_canc",      "req.anomeusuario", "atd.anomeusuario",
                                          "apv.anomeusuario", "r.status",       "r.tipo"};
    if (campo < 0 || campo > CampoTipo)
        throw uAppCore::EValidationError(QStringLiteral("Campo de pesquisa não implementado."));
    const QString coluna = QLatin1String(Colunas[campo]);
    OrdemAtual = campo <= CampoCancelamento ? coluna + QStringLiteral(" desc") : coluna;
    if (campo == CampoStatus || campo == CampoTipo) {
        // The production statuses and the three kinds, chosen by the start of their names.
        static const std::pair<const char*, QVariant> Status[] = {
            {"Aguardando Atendimento", QStringLiteral("D")}, {"Atendida", QStringLiteral("T")},
            {"Não Atendida", QStringLiteral("N")}, {"Cancelada", QStringLiteral("C")}};
        static const std::pair<const char*, QVariant> Tipos[] = {
            {"Requisição de estoque p/ uso e consumo", 0}, {"Requisição de estoque p/ produção", 1},
            {"Requisição de estoque p/ oficina", 2}};
        const auto escolher = [&](const auto& Lista, const char* Erro) {
            for (const auto& [nome, valor] : Lista)
                if (QString::fromUtf8(nome).startsWith(texto, Qt::CaseInsensitive) ||
                    (texto.isEmpty() && &nome == &Lista[0].first))
                    return valor;
            throw uAppCore::EValidationError(QString::fromUtf8(Erro));
        };
        DefinirParametro(QStringLiteral("escolha"), campo == CampoStatus
                                                        ? escolher(Status, "Status da requisição não implementado.")
                                                        : escolher(Tipos, "Tipo de requisição não implementado."));
        Query1.Condicoes.Add(coluna + QStringLiteral(" = :escolha"));
        return;
    }
    if (texto.isEmpty()) return;
    if (campo == CampoNumero) {
        DefinirParametro(QStringLiteral("texto"), texto.toInt());
        Query1.Condicoes.Add(QStringLiteral("r.id = :texto"));
    } else if (campo <= CampoCancelamento) {
        const auto [inicio, fim] = LimitesDoDia(texto, 0);
        DefinirParametro(QStringLiteral("inicio"), inicio);
        DefinirParametro(QStringLiteral("fim"), fim);
        Query1.Condicoes.Add(coluna + QStringLiteral(" between :inicio and :fim"));
    } else {
        DefinirParametro(QStringLiteral("texto"), TextoLike(texto.toUpper()));
        Query1.Condicoes.Add(coluna + QStringLiteral(" like :texto"));
    }
}

bool TfrmDlgPesquisaRequisicoesProducao::Pesquisar(int& Id) {
    TFormPtr<TfrmDlgPesquisaRequisicoesProducao> d(TForm::Create<TfrmDlgPesquisaRequisicoesProducao>());
    if (d->ShowModal() != mrOk || d->Query1.IsEmpty()) return false;
    Id = d->Query1.FieldByName(QStringLiteral("id")).AsInteger();
    return true;
}
