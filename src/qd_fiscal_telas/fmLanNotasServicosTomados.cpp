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
    MostrarNota(tela, Documento, Participante);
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

QString TfrmLanNotasServicosTomados::SqlParticipante() const {
    return QStringLiteral("select arazaosocial nome, afone, acgc, acgf, acpf, atipo, aendereco, acidade, abairro, "
                          "auf, acep, nnumero, cod_municipio from fornecedor where acodfornecedor = :codigo and "
                          "acodempresa = :acodempresa");
}

void TfrmLanNotasServicosTomados::LocalizarDocumento(qint64 Numero, const QVariant& Participante) {
    if (Inserindo()) return;
    TfrmCustomLanNotasServicos::LocalizarDocumento(Numero, Participante);
}
