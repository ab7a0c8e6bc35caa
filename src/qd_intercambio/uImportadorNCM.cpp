#include "uImportadorNCM.h"

#include <DateUtils.h>
#include <IB.h>
#include <IBSQL.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConnection.h>
#include <uAppCore.h>
#include <uAppCoreLogger.h>

#include <QDate>
#include <QRegularExpression>

#include <cmath>

namespace uImportadorNCM_impl {

enum TTipo { ctTexto, ctNumero, ctData };

const struct {
    const char* Nome;
    const char* Descricao;
    TTipo Tipo;
    int Tamanho;
    bool Obrigatorio;
} Campos[] = {
    {"codigo", "Código", ctTexto, 8, true},
    {"descricao", "Descrição", ctTexto, 120, true},
    {"aunidade", "uTrib", ctTexto, 6, false},
    {"ipi", "Ipi%", ctNumero, 26, true},
    {"dt_vigencia_ini", "Início da Vigência", ctData, 10, false},
    {"dt_vigencia_fin", "Fim da Vigência", ctData, 10, false},
    {"observacoes", "Observações", ctTexto, 200, false},
};

const QString FormatoData = QStringLiteral("dd/MM/yyyy");

// A date typed as the file gives it, or an invalid date.
QDate LerData(const QString& Texto) { return QDate::fromString(Texto, FormatoData); }

// A date that is not one (31/02/2024, 1/2/24) is the line's error, found with
// the other checks, instead of a conversion error halfway through the write.
TValidadorCampoImportacao ValidadorData(const QString& Descricao, int Posicao) {
    return [Descricao, Posicao](IFileImporter&, const QString& Texto, QString& Mensagem) {
        if (Texto.isEmpty() || LerData(Texto).isValid()) return true;
        Mensagem = Format(QStringLiteral("O campo \"%s\" (posição %d) contém um valor inválido (%s). "
                                         "Informe a data no formato dd/mm/aaaa."),
                          {Descricao, Posicao, Texto.left(100)});
        return false;
    };
}

const QString Gravacao = QStringLiteral(
    "update or insert into tabela_ncm\n"
    "(codigo, descricao, aunidade, perc_ipi, dt_vigencia_ini, dt_vigencia_fin, dt_ult_atlz, observacoes, "
    "tabela_oficial)\n"
    "values\n"
    "(:codigo, :descricao, :aunidade, :perc_ipi, :dt_vigencia_ini, :dt_vigencia_fin, current_timestamp, "
    ":observacoes, 'T')\n"
    "matching (codigo)");

}  // namespace uImportadorNCM_impl

// ---- TRegistroNCM ---------------------------------------------------------------

TRegistroNCM::TRegistroNCM() : TDelimitedImportableItemNoRecName(u';', u'.') {
    using namespace uImportadorNCM_impl;
    GetPropriedades().SetValues(QStringLiteral("NomeTabela"), QStringLiteral("tabela_ncm"));
    int posicao = 0;
    for (const auto& c : uImportadorNCM_impl::Campos) {
        ++posicao;
        const QString descricao = QString::fromUtf8(c.Descricao);
        auto campo = std::make_unique<TDataExchangeItemField>(QLatin1String(c.Nome), descricao,
                                                              c.Tipo == ctNumero ? tciFloat : tciTexto, c.Tamanho,
                                                              c.Obrigatorio, QVariant(), u'.');
        if (c.Tipo == ctData) campo->SetValidador(ValidadorData(descricao, posicao));
        GetFields().Add(std::move(campo));
    }
}

QString TRegistroNCM::Texto(const QString& Nome) const {
    return VarToStr(const_cast<TRegistroNCM*>(this)->GetFields().FieldByName(Nome).Valor());
}

double TRegistroNCM::IPI() const {
    const QVariant v = const_cast<TRegistroNCM*>(this)->GetFields().FieldByName(QStringLiteral("ipi")).Valor();
    return v.isNull() ? 0 : VarToFloat(v);
}

QVariant TRegistroNCM::Data(const QString& Nome) const {
    using namespace uImportadorNCM_impl;
    const QString texto = Texto(Nome);
    if (texto.isEmpty()) return {};
    const QDate d = uImportadorNCM_impl::LerData(texto);
    if (!d.isValid())
        throw uAppCore::EValidationError(Format(QStringLiteral("Data inválida: %s"), {texto.left(100)}));
    return d;
}

// ---- TImportadorNCM -------------------------------------------------------------

TImportadorNCM::TImportadorNCM(IImportStrategyPtr Estrategia) : TFileImporter(std::move(Estrategia)) {}

bool TImportadorNCM::Execute(const QString& Arquivo, bool SomenteValidar) {
    FRegistros = TImportableItemList();
    FLinhasPorCodigo.clear();
    return _Execute(Arquivo, std::make_shared<TImportadorNCMState1>(*this), SomenteValidar);
}

void TImportadorNCM::AdicionarRegistro(const QString& Linha) {
    if (!TRegistroNCM().Validar(Linha, *this)) return;
    auto registro = std::make_shared<TRegistroNCM>();
    registro->Carregar(Linha);
    const QString codigo = registro->Texto(QStringLiteral("codigo"));
    static const QRegularExpression digitos(QStringLiteral("^[0-9]+$"));
    if (!digitos.match(codigo).hasMatch()) {
        LogError(Format(QStringLiteral("O campo \"Código\" (posição 1) contém um valor inválido (%s). O código NCM deve "
                                       "conter apenas algarismos"),
                        {codigo}));
        return;
    }
    // The TIPI's highest rate is 300 % (tobacco): more, or less than 0, is a
    // damaged line, and the rate goes to every invoice of the code.
    const double ipi = registro->IPI();
    if (!std::isfinite(ipi) || ipi < 0 || ipi > 300) {
        LogError(Format(QStringLiteral("O campo \"Ipi%%\" (posição 4) contém um valor inválido (%s). A alíquota do IPI "
                                       "deve estar entre 0 e 300%%"),
                        {Linha.section(u';', 3, 3).left(100)}));
        return;
    }
    const QString inicio = registro->Texto(QStringLiteral("dt_vigencia_ini"));
    const QString fim = registro->Texto(QStringLiteral("dt_vigencia_fin"));
    if (!inicio.isEmpty() && !fim.isEmpty() &&
        uImportadorNCM_impl::LerData(fim) < uImportadorNCM_impl::LerData(inicio)) {
        LogError(Format(QStringLiteral("O campo \"Fim da Vigência\" (posição 6) contém um valor inválido (%s). O fim "
                                       "da vigência é anterior ao início (%s)"),
                        {fim, inicio}));
        return;
    }
    // One row per code: a second line would silently replace the first.
    const int linha = GetLineNumber() + 1;
    if (const auto anterior = FLinhasPorCodigo.constFind(codigo); anterior != FLinhasPorCodigo.cend()) {
        LogError(Format(QStringLiteral("Registro duplicado: o código %s já consta na linha %d"), {codigo, *anterior}));
        return;
    }
    FLinhasPorCodigo.insert(codigo, linha);
    FRegistros.Add(registro);
}

IImportStatePtr TImportadorNCMState1::ProcessarLinha(const QString& Linha) {
    if (Linha.count(u';') != 6) {
        FImportador.LogError(QStringLiteral("Layout do arquivo inválido"));
        return nullptr;
    }
    FImportador.AdicionarRegistro(Linha);
    return shared_from_this();
}

// ---- TImportNCMStrategy ---------------------------------------------------------

void TImportNCMStrategy::Import(IFileImporter& Importer) {
    using namespace uImportadorNCM_impl;
    auto& importador = dynamic_cast<TImportadorNCM&>(Importer);
    TImportableItemList& registros = importador.GetRegistros();
    FGravados = 0;
    IConnectionSessionPtr sessao = Connection->NovaSessao();
    sessao->StartTransactionComParametros(QStringLiteral("read_committed\nrec_version\nnowait"));
    int gravados = 0;
    try {
        TIBSQL q;
        q.SetDatabase(&sessao->GetDatabase());
        q.SetTransaction(&sessao->GetTransaction());
        q.SQL().SetText(Gravacao);
        // Looked up once: the official table has some fifteen thousand codes.
        TParam& pCodigo = q.ParamByName(QStringLiteral("codigo"));
        TParam& pDescricao = q.ParamByName(QStringLiteral("descricao"));
        TParam& pUnidade = q.ParamByName(QStringLiteral("aunidade"));
        TParam& pIPI = q.ParamByName(QStringLiteral("perc_ipi"));
        TParam& pInicio = q.ParamByName(QStringLiteral("dt_vigencia_ini"));
        TParam& pFim = q.ParamByName(QStringLiteral("dt_vigencia_fin"));
        TParam& pObservacoes = q.ParamByName(QStringLiteral("observacoes"));
        for (int i = 0; i < registros.Count(); ++i) {
            if (Interrompido && Interrompido())
                throw EAbort(QStringLiteral("Importação interrompida pelo usuário. Nada foi gravado."));
            Importer.DoProgress(i, registros.Count());
            auto& r = dynamic_cast<TRegistroNCM&>(*registros.GetItem(i));
            pCodigo.SetAsString(r.Texto(QStringLiteral("codigo")));
            pDescricao.SetAsString(r.Texto(QStringLiteral("descricao")));
            pUnidade.SetAsString(r.Texto(QStringLiteral("aunidade")));
            pIPI.SetAsFloat(r.IPI());
            for (auto [param, campo] : {std::pair{&pInicio, "dt_vigencia_ini"}, std::pair{&pFim, "dt_vigencia_fin"}}) {
                const QVariant d = r.Data(QLatin1String(campo));
                if (d.isNull())
                    param->Clear();
                else
                    param->SetAsDate(FromQDate(d.toDate()));
            }
            pObservacoes.SetAsString(r.Texto(QStringLiteral("observacoes")));
            q.ExecQuery();
            ++gravados;
        }
        sessao->Commit();
        FGravados = gravados;
    } catch (const Exception& e) {
        if (sessao->GetTransaction().InTransaction()) {
            try {
                sessao->Rollback();
            } catch (const Exception&) {
                // The import's own error is the one to report.
            }
        }
        GetLogger()->LogException(e);
        if (const auto* ib = dynamic_cast<const EIBError*>(&e); ib && ib->IsUniqueViolation())
            throw uAppCore::EValidationError(
                QStringLiteral("Atenção! A tabela que você está tentando importar já consta no banco de dados. "
                               "Verifique nas configurações do sistema qual a tabela vigente"));
        throw;
    }
}
