#include "fmLanNotasServicosTomados.h"

#include "dmNotasServicosTomados.h"

#include <CustomEdit.h>
#include <MessageHook.h>
#include <Variants.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <dmUsuarios.h>
#include <fmDlgPesquisaForn.h>
#include <uAppCoreExcecoes.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>

TfrmLanNotasServicosTomados::TfrmLanNotasServicosTomados(QWidget* Owner) : TfrmCustomLanNotasServicos(Owner) {
    setObjectName(QStringLiteral("frmLanNotasServicosTomados"));
    SetCaption(QString::fromUtf8("Lançamento de Notas de Serviços Tomados"));
    SetChavePrograma(QStringLiteral("LAN_NFS_TOMADO"));
}

void TfrmLanNotasServicosTomados::FormCreate() {
    FNotasTomados = new TNotasServicosTomados(this, FSessao ? FSessao->Contexto() : TDBContext::Compartilhado());
    SetNotasServicos(FNotasTomados);
    TfrmCustomLanNotasServicos::FormCreate();
}

TfrmLanNotasServicosTomados* TfrmLanNotasServicosTomados::Abrir(const QString& Documento, int Participante) {
    ExigirDireito(QStringLiteral("LAN_NFS_TOMADO"), &TPermissoes::PodeConsultar);
    auto* tela = TForm::Create<TfrmLanNotasServicosTomados>();
    tela->Show();
    if (!tela->Notas().Localizar(Documento, Participante)) {
        tela->Close();
        throw uAppCore::ERecNotFoundError(QString::fromUtf8("Não foi possível carregar o registro, o registro não foi localizado"));
    }
    tela->edtDocumento->SetText(Documento);
    tela->edtDocumento->setFocus();
    return tela;
}

void TfrmLanNotasServicosTomados::PesquisarParticipante() {
    if (!Inserindo()) ExigirDireito(QStringLiteral("FORNECEDORES"), &TPermissoes::PodeConsultar);
    IBundlePtr dados;
    if (!TfrmDlgPesquisaForn::Pesquisar(dados)) return;
    TDataSet& d = Notas().GetDataSet();
    if (!EmEdicao(d)) d.Edit();
    d.FieldByName(QStringLiteral("PARTICIPANTE_ID")).SetAsInteger(dados->GetInteger(QStringLiteral("codigo")));
}

void TfrmLanNotasServicosTomados::AtualizarParticipante() { CarregarParticipante(Participante()); }

void TfrmLanNotasServicosTomados::CarregarParticipante(const QVariant& Codigo) {
    IConsultaPtr q = NovaConsultaNoContexto(FSessao ? FSessao->Contexto() : TDBContext::Compartilhado());
    q->GetSQL().SetText(QStringLiteral("select arazaosocial, afone, acgc, acgf, acpf, atipo, aendereco, acidade, "
                                       "abairro, auf, acep, nnumero, cod_municipio from fornecedor where "
                                       "acodfornecedor = :codigo and acodempresa = :acodempresa"));
    q->ParamByName(QStringLiteral("codigo")).SetValue(Codigo);
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    q->Open();
    if (VarIsNull(Codigo) || q->IsEmpty()) {
        LimparParticipante();
        MessageBox(QStringLiteral("Participante não cadastrado"), QStringLiteral("Participante do serviço"),
                   MB_OK | MB_ICONERROR);
        return;
    }
    TDataSet& d = Notas().GetDataSet();
    if (!EmEdicao(d)) d.Edit();
    const auto texto = [&q](const char* Coluna) { return q->GetFieldValue(QLatin1String(Coluna)).toString(); };
    d.FieldByName(QStringLiteral("NOME_PARTICIPANTE")).SetAsString(texto("arazaosocial"));
    for (const char* c : {"AENDERECO", "NNUMERO", "ABAIRRO", "ACIDADE", "COD_MUNICIPIO", "AUF", "ACEP", "AFONE", "ACGF"})
        d.FieldByName(QLatin1String(c)).SetValue(q->GetFieldValue(QString::fromLatin1(c).toLower()));
    const QString cnpj = texto("acgc").trimmed();
    const bool empresa = texto("atipo") == QLatin1String("J");
    d.FieldByName(QStringLiteral("CPF_CNPJ")).SetAsString(empresa && !cnpj.isEmpty() ? cnpj : texto("acpf"));
}

void TfrmLanNotasServicosTomados::LocalizarDocumento(qint64 Numero, const QVariant& Participante) {
    if (Inserindo()) return;
    const QString documento = TNotasServicos::FormatarDocumento(Numero);
    if (Notas().Localizar(documento, Participante)) {
        edtDocumento->SetText(documento);
        return;
    }
    if (MessageBox(QString::fromUtf8("Registro não encontrado, deseja lançá-lo agora?"),
                   QString::fromUtf8("Lançamento de Nota Fiscal de Serviço"), MB_YESNO | MB_ICONQUESTION) == IDYES) {
        actDataSetInsert->Execute();
        return;
    }
    edtParticipante->setFocus();
}
